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

add_custom_target(resources ALL DEPENDS ${RESOURCE_FILES})
