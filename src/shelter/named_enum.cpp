/*
 * Splits the text of an enumeration's member list into names and values and looks them up in
 * either direction. Names are views into that text, so it must outlive this object.
 */
#include "shelter/named_enum.h"

#include <algorithm>
#include <string>

namespace lw::shelter {

EnumNames::EnumNames(std::string_view memberList) {
  for (int value = 0; !memberList.empty(); ++value) {
    const std::string_view member = memberList.substr(0, memberList.find(','));
    // The last member has no comma after it, hence the limit.
    memberList.remove_prefix(std::min(member.size() + 1, memberList.size()));

    if (const auto equals = member.find('='); equals != std::string_view::npos) {
      // Counting goes on from here: "None, Foods = 212, Water" gives 0, 212 and 213.
      value = std::stoi(std::string(member.substr(equals + 1)));
    }
    const std::string_view name = member.substr(member.find_first_not_of(' '));
    members_.push_back({name.substr(0, name.find_first_of(" =")), value});
  }
}

std::string_view EnumNames::Name(int value) const {
  const auto member = std::ranges::find(members_, value, &Member::value);
  return member == members_.end() ? std::string_view() : member->name;
}

std::optional<int> EnumNames::Value(std::string_view name) const {
  const auto member = std::ranges::find(members_, name, &Member::name);
  if (member == members_.end()) return std::nullopt;
  return member->value;
}

}  // namespace lw::shelter
