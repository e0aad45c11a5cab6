#pragma once
#include <string>
#include <string_view>

namespace core {

// The head of every log text: "<" unit "; " function "; line " N ">", as in "<Utils; ExtractPCX; line 325>".
std::string ErrorHead(std::string_view unit, std::string_view function, int line);

}
