# Turns the text sources under assets/ into the resources folder beside the program.
set(RESOURCES ${PROJECT_BINARY_DIR}/resources)
set(RESOURCE_FILES)

function(copy_resource source name)
  add_custom_command(OUTPUT ${RESOURCES}/${name} DEPENDS ${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCES}/${name}
    COMMENT "Copying ${name}")
  set(RESOURCE_FILES ${RESOURCE_FILES} ${RESOURCES}/${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     assets/*.csv assets/*.xml assets/*.json)
foreach(name IN LISTS documents)
  copy_resource(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

# copy_font(NAME <its Debian package> <its file under share/fonts/>)
function(copy_font name package file)
  find_file(FONT_${package} fonts/${file} PATHS /usr/share /usr/local/share REQUIRED)
  copy_resource(${FONT_${package}} fonts/${name})
  # Slim system images leave documentation out.
  if(EXISTS /usr/share/doc/${package}/copyright)
    cmake_path(REPLACE_EXTENSION name .licence.txt)
    copy_resource(/usr/share/doc/${package}/copyright fonts/${name})
  endif()
  return(PROPAGATE RESOURCE_FILES)
endfunction()

copy_font(main.otf fonts-mplus opentype/mplus/Mplus1-ExtraBold.otf)
copy_font(cjk.ttc fonts-wqy-microhei truetype/wqy/wqy-microhei.ttc)
copy_font(arabicfont.otf fonts-lemonada opentype/lemonada/Lemonada-Bold.otf)

add_subdirectory(tools)

# Pictures: each sheet becomes its PNG files and an index of them.
set(ART ${PROJECT_SOURCE_DIR}/assets/art)
set(ART_CACHE ${PROJECT_BINARY_DIR}/art-cache)
file(MAKE_DIRECTORY ${ART_CACHE})
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${ART} ${ART}/*.svg)
list(REMOVE_ITEM sheets common.svg)
set(indexes)
foreach(sheet IN LISTS sheets)
  string(REPLACE "/" "-" index ${sheet})
  cmake_path(REPLACE_EXTENSION index LAST_ONLY .index)
  set(index ${RESOURCES}/pictures/${index})
  add_custom_command(OUTPUT ${index} DEPENDS bake-art ${ART}/${sheet} ${ART}/common.svg
    COMMAND bake-art ${ART}/${sheet} ${ART}/common.svg ${index} ${ART_CACHE}
    COMMENT "Baking ${sheet}" VERBATIM)
  list(APPEND indexes ${index})
endforeach()
add_custom_command(OUTPUT ${ART_CACHE}/checked DEPENDS bake-art ${indexes}
  COMMAND bake-art --check ${indexes}
  COMMAND ${CMAKE_COMMAND} -E touch ${ART_CACHE}/checked
  COMMENT "Checking that no picture is drawn twice" VERBATIM)
list(APPEND RESOURCE_FILES ${ART_CACHE}/checked)

# The game reads every index that it finds, so that of a deleted sheet must go.
file(GLOB found ${RESOURCES}/pictures/*.index)
foreach(index IN LISTS found)
  if(NOT index IN_LIST indexes)
    file(REMOVE ${index})
  endif()
endforeach()

# Sounds and music: each score becomes a WAV file.
set(INSTRUMENTS ${PROJECT_SOURCE_DIR}/assets/instruments.txt)
file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*.score)
foreach(score IN LISTS scores)
  cmake_path(REPLACE_EXTENSION score .wav OUTPUT_VARIABLE sound)
  add_custom_command(OUTPUT ${RESOURCES}/${sound} DEPENDS play-score ${INSTRUMENTS} assets/${score}
    COMMAND play-score ${INSTRUMENTS} ${PROJECT_SOURCE_DIR}/assets/${score} ${RESOURCES}/${sound}
    COMMENT "Playing ${score}" VERBATIM)
  list(APPEND RESOURCE_FILES ${RESOURCES}/${sound})
endforeach()

add_custom_target(resources ALL DEPENDS ${RESOURCE_FILES})
