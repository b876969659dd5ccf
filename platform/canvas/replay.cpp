/*
 * Runs a drawing to its end against an off-screen area and returns the bitmap it leaves. The area
 * is its own canvas: pen and brush settings go straight to a BitmapCanvas, figures only until
 * enough Describe calls are counted. The drawing is not stopped there; its later figures are
 * dropped.
 */
#include "replay.h"

#include "bitmapcanvas.h"

namespace {

// A drawing area of a fixed size that keeps quiet: it shows, says and waits for nothing, and
// passes figures on to its bitmap only until the wanted number of states has been described.
class QuietArea : public DrawingArea, public Canvas
{
  public:
    QuietArea(QSize size, int states) : size(size), states(states) {}

    QImage TakeBitmap() { return std::move(bitmap); }

    int DeviceWidth() const override { return size.width(); }
    int DeviceHeight() const override { return size.height(); }
    Canvas &GetCanvas() override
    {
        if (bitmap.isNull())
            SetBitmapSize(size.width(), size.height());
        return *this;
    }
    void SetBitmapSize(int width, int height) override
    {
        bitmap = BitmapCanvas::NewBitmap(width, height);
    }
    void Update() override {}
    void Describe(const std::string &, const std::string &) override { ++described; }

    void SetPenColor(TColor color) override { canvas.SetPenColor(color); }
    void SetPenWidth(int width) override { canvas.SetPenWidth(width); }
    void SetBrushColor(TColor color) override { canvas.SetBrushColor(color); }
    void SetBrushClear() override { canvas.SetBrushClear(); }

    void Rectangle(int left, int top, int right, int bottom) override
    {
        if (Passing())
            canvas.Rectangle(left, top, right, bottom);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override
    {
        if (Passing())
            canvas.Ellipse(x1, y1, x2, y2);
    }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        if (Passing())
            canvas.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    }

  private:
    // With states 2, figures pass while described is 0 or 1; the second Describe shuts out the
    // rest. With 0, none pass.
    bool Passing() const { return described < states; }

    QSize size;
    int states;
    int described = 0;
    QImage bitmap;
    // Keeps a reference to bitmap, which SetBitmapSize assigns to in place, so drawing goes on to
    // the new image.
    BitmapCanvas canvas{bitmap, [] {}};
};

} // namespace

QImage platform::Replay(const Drawing &drawing, QSize size, int states)
{
    QuietArea area(size, states);
    // Makes the bitmap now, so a drawing that never asks for the canvas still gives a white image,
    // not a null one.
    area.GetCanvas();
    drawing(area, [](int) {});
    return area.TakeBitmap();
}
