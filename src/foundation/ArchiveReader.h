#pragma once
#include "core/LOD.h"
#include "ui/Component.h"

namespace foundation {

// The form's archive reader (normally named "LOD1"): one archive directory and one extracted entry
// at a time, kept from one picture to the next within a dialog.
class ArchiveReader : public ui::Component {
public:
    core::TLOD& Lod() { return lod_; }
    const core::TLOD& Lod() const { return lod_; }

private:
    core::TLOD lod_;
};

}
