#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "ui/Graphic.h"

namespace ui {

// A picture of drawing commands from a ".emf" or ".wmf" file, played by the system into the
// destination; what it leaves unpainted shows through.
class MetafileGraphic : public Graphic {
public:
    // Throws ui::Error when the file holds no metafile the system can read.
    static std::unique_ptr<MetafileGraphic> FromEnhancedFile(const std::string& path);
    static std::unique_ptr<MetafileGraphic> FromWindowsFile(const std::string& path);
    ~MetafileGraphic() override;
    MetafileGraphic(const MetafileGraphic&) = delete;
    MetafileGraphic& operator=(const MetafileGraphic&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(HDC dc, const Rect& dest) const override;
    bool Transparent() const override { return true; }
    void SetTransparent(bool) override {}
    std::unique_ptr<Graphic> Clone() const override;

private:
    MetafileGraphic(HENHMETAFILE metafile, int width, int height);
    // The size in pixels of the screen that the metafile's frame (in 0.01 mm) covers.
    static std::unique_ptr<MetafileGraphic> Sized(HENHMETAFILE metafile, const std::string& path);

    HENHMETAFILE metafile_;
    int width_;
    int height_;
};

}
