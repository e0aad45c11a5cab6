/*
 * Base for components that a form names and tags; it can be neither copied nor assigned.
 */
#pragma once
#include <string>

namespace ui {

// Anything a form holds by name: controls and timers.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

protected:
    // Runs after the new name is stored; oldName holds the previous one.
    virtual void NameChanged(const std::string& oldName) {}

private:
    std::string name_;
    int tag_ = 0;
};

}
