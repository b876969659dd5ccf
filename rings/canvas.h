#pragma once

#include "ringlayout.h"

#include <string>

// A drawing surface with a pen and a brush that persist between operations.
// Boxes run from (x1, y1) to (x2, y2) with the right and bottom edges exclusive.
class Canvas
{
  public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(TColor color) = 0;
    virtual void SetPenWidth(int width) = 0;
    // Also makes a clear brush solid again.
    virtual void SetBrushColor(TColor color) = 0;
    // Later figures are outlined only.
    virtual void SetBrushClear() = 0;

    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Strokes the inscribed ellipse counterclockwise (as seen on screen) from the ray through
    // (x3, y3) to the ray through (x4, y4), both rays starting at the box's centre.
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
};

// The picture holder that the ring drawing draws into.
class DrawingArea
{
  public:
    virtual ~DrawingArea() = default;

    // The area's size in device pixels, the pixels its bitmap is drawn in; on a scaled screen
    // larger than its size in the window's own pixels.
    virtual int DeviceWidth() const = 0;
    virtual int DeviceHeight() const = 0;
    // The canvas of the area's bitmap; the first call gives the area a bitmap of its size.
    virtual Canvas &GetCanvas() = 0;
    virtual void SetBitmapSize(int width, int height) = 0;
    // Shows what has been drawn so far at once.
    virtual void Update() = 0;
    // Tells those who cannot see the area what it shows now, in a few words (`shown`), and
    // what has just changed, in fewer still (`news`), for a screen reader to say at once.
    virtual void Describe(const std::string &shown, const std::string &news) = 0;
    // `text`, one of the drawing's texts in English, in the user's language; English here.
    virtual std::string Translated(const char *text) const { return text; }
    // `number` as the user's locale writes it, in its own digits; Latin digits here.
    virtual std::string Number(int number) const { return std::to_string(number); }
};
