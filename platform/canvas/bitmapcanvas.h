#pragma once

#include "canvas.h"

#include <QColor>
#include <QImage>

#include <functional>

class QPainter;
class QRectF;

// The canvas over a bitmap: QPainter on a QImage, with a pen and a brush that outlive each
// operation. Coordinates are the image's own pixels.
class BitmapCanvas : public Canvas
{
  public:
    // changed is called after every drawing operation, so the bitmap's holder can repaint.
    BitmapCanvas(QImage &image, std::function<void()> changed);

    void SetPenColor(TColor color) override;
    void SetPenWidth(int width) override;
    void SetBrushColor(TColor color) override;
    void SetBrushClear() override;

    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;

    TColor PenColor() const { return penColor; }
    int PenWidth() const { return penWidth; }
    TColor BrushColor() const { return brushColor; }
    bool BrushIsClear() const { return brushClear; }

    static QColor ToQColor(TColor color);
    // A new bitmap for a drawing area of this size: white, and at least one pixel each way.
    static QImage NewBitmap(int width, int height);

  private:
    void Paint(bool antialiased, const std::function<void(QPainter &)> &draw);

    QImage &image;
    std::function<void()> changed;
    TColor penColor = clBlack;
    int penWidth = 1;
    TColor brushColor = clWhite;
    bool brushClear = false;
};
