#pragma once

#include <string_view>

/// The bytes of the .bmp files beside this one. The build generates the definitions.
namespace assets {

extern const std::string_view question1;
extern const std::string_view question2;
extern const std::string_view question3;
extern const std::string_view question4;
extern const std::string_view question5;
extern const std::string_view question6;
extern const std::string_view question7;
extern const std::string_view question8;
extern const std::string_view question9;
extern const std::string_view question10;

}  // namespace assets
