/*
 * Plays the drawing area and its canvas in one object: GetCanvas returns the object itself, so
 * calls through either interface land in one log, in call order. Pen and brush changes get no line
 * of their own; they are kept as state, which Figure writes into each figure's line.
 */
#pragma once

#include "canvas.h"

#include <QString>
#include <QStringList>

// A drawing area and canvas that only write down what is asked of them, with the pen and
// brush each figure is drawn with, e.g. "Ellipse(11,6,79,74) pen FF0000/7 brush clear".
class RecordingArea : public DrawingArea, public Canvas
{
  public:
    RecordingArea(int width, int height) : width(width), height(height) {}

    QStringList log;

    int DeviceWidth() const override { return width; }
    int DeviceHeight() const override { return height; }
    Canvas &GetCanvas() override { return *this; }
    // Only logged: DeviceWidth and DeviceHeight keep the constructor's values.
    void SetBitmapSize(int w, int h) override
    {
        log << QString("SetBitmapSize(%1,%2)").arg(w).arg(h);
    }
    void Update() override { log << "Update"; }
    void Describe(const std::string &shown, const std::string &news) override
    {
        log << QString("Describe(%1 | %2)")
                   .arg(QString::fromStdString(shown), QString::fromStdString(news));
    }

    void SetPenColor(TColor color) override { penColor = color; }
    void SetPenWidth(int w) override { penWidth = w; }
    void SetBrushColor(TColor color) override
    {
        brushColor = color;
        // A colour ends an earlier SetBrushClear; without this, later figures would still be
        // logged as clear.
        brushClear = false;
    }
    void SetBrushClear() override { brushClear = true; }

    void Rectangle(int l, int t, int r, int b) override { Figure("Rectangle", {l, t, r, b}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Figure("Ellipse", {x1, y1, x2, y2}); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        Figure("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
    }

    // Overrides nothing and returns at once; its line shows where a pause falls among the figures.
    void Sleep(int ms) { log << QString("Sleep(%1)").arg(ms); }

    TColor penColor = 0;
    int penWidth = 0;
    TColor brushColor = 0;
    bool brushClear = false;

  private:
    // Padded with zeros to six digits: 255 gives 0000FF.
    static QString Hex(TColor c) { return QString("%1").arg(c, 6, 16, QChar('0')).toUpper(); }

    void Figure(const char *name, std::initializer_list<int> args)
    {
        QStringList numbers;
        for (int a : args)
            numbers << QString::number(a);
        // The first arg call fills %1 to %3 together, the next ones %4 and then %5.
        log << QString("%1(%2) pen %3/%4 brush %5")
                   .arg(name, numbers.join(','), Hex(penColor))
                   .arg(penWidth)
                   .arg(brushClear ? QString("clear") : Hex(brushColor));
    }

    int width;
    int height;
};
