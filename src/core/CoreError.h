#pragma once
#include <string>

#include "core/Exception.h"

namespace core {

// Raised by the picture converters for an entry they cannot turn into a picture. The picture loader
// catches every one of them and reports its own text; a failure report names the class.
class CoreError : public Exception {
public:
    explicit CoreError(const std::string& message, std::string className = "EInvalidGraphic")
        : Exception(std::move(className), message)
    {
    }
};

// The converter's own index test failed: "Assertion failure (LOD, line 818)".
class AssertionFailure : public CoreError {
public:
    explicit AssertionFailure(int line)
        : CoreError("Assertion failure (LOD, line " + std::to_string(line) + ")", "EAssertionFailed"),
          Line(line)
    {
    }
    int Line;
};

// A file that cannot be created or written.
class FileError : public CoreError {
public:
    explicit FileError(const std::string& message) : CoreError(message, "EFCreateError") {}
};

}
