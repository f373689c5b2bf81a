// Enumerations whose members are written by name in data files and save files.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Declares an `enum class` and keeps the text of its member list, so that the names are written once.
#define LW_NAMED_ENUM(Name, ...)   \
  enum class Name { __VA_ARGS__ }; \
  constexpr std::string_view MemberList(Name) { return #__VA_ARGS__; }

namespace lw::shelter {

class EnumNames {
 public:
  // Reads a list such as "None, Foods = 212, Water".
  explicit EnumNames(std::string_view memberList);

  template <class Enum>
  static const EnumNames& Of() {
    static const EnumNames names(MemberList(Enum{}));
    return names;
  }

  std::string_view Name(int value) const;
  std::optional<int> Value(std::string_view name) const;

 private:
  struct Member {
    std::string_view name;
    int value;
  };
  std::vector<Member> members_;
};

// Empty for a value that is no member.
template <class Enum>
std::string_view NameOf(Enum value) {
  return EnumNames::Of<Enum>().Name(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  const auto value = EnumNames::Of<Enum>().Value(name);
  if (!value) return std::nullopt;
  return static_cast<Enum>(*value);
}

}  // namespace lw::shelter
