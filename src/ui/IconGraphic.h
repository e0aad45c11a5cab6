#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "ui/Graphic.h"

namespace ui {

// An icon read from a ".ico" file by the system: drawn with its own mask, so it is always transparent.
class IconGraphic : public Graphic {
public:
    // Throws ui::Error when the file holds no icon the system can read.
    static std::unique_ptr<IconGraphic> FromFile(const std::string& path);
    ~IconGraphic() override;
    IconGraphic(const IconGraphic&) = delete;
    IconGraphic& operator=(const IconGraphic&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(HDC dc, const Rect& dest) const override;
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}
    std::unique_ptr<Graphic> Clone() const override;

private:
    explicit IconGraphic(HICON icon);

    HICON icon_;
    int width_ = 0;
    int height_ = 0;
};

}
