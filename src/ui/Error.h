#pragma once
#include <stdexcept>
#include <string>

namespace ui {

// What the layer raises for a graphics or control operation that cannot be done.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}
