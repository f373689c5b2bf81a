// The errors that reading text can raise.
#pragma once

#include <stdexcept>

namespace lw {

// A text is not the number, or the encoding, that it should be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A table or document of the resources is missing or wrong. The message names the place; the start stops.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lw
