#pragma once
#include <stdexcept>
#include <string>

namespace core {

// Raised by the picture converters for an entry they cannot turn into a picture. The picture loader
// catches every one of them and reports its own text.
class CoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The converter's own index test failed: "Assertion failure (LOD, line 818)".
class AssertionFailure : public CoreError {
public:
    explicit AssertionFailure(int line)
        : CoreError("Assertion failure (LOD, line " + std::to_string(line) + ")"), Line(line)
    {
    }
    int Line;
};

// A file that cannot be created or written.
class FileError : public CoreError {
public:
    using CoreError::CoreError;
};

}
