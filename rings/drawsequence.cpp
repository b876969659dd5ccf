#include "drawsequence.h"

#include <iterator>
#include <string>

// Marks a text for the translators' files, whose tool finds the macro by its name; the
// drawing area translates it when it is said.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

constexpr int StepPauseMs = 1000;

// A point relative to a ring's centre, in units of the radius.
struct Offset
{
    int dx;
    int dy;
};

struct CrossingArc
{
    int ring; // index into the layout's centres
    Offset start;
    Offset end;
    bool pauseAfter;
    const char *name; // what it puts on top of what
};

// The 45-degree pieces of the upper rings that go back on top of a lower ring, one crossing of
// each pair. The arcs run counterclockwise from the ray through start to the ray through end.
constexpr CrossingArc CrossingArcs[] = {
    // 315 to 360, at blue's rightmost point
    {0, {1, 1}, {1, 0}, true, QT_TRANSLATE_NOOP("DrawRings", "Blue over yellow")},
    // 225 to 270, lower left of black
    {1, {-1, 1}, {0, 1}, true, QT_TRANSLATE_NOOP("DrawRings", "Black over yellow")},
    // 315 to 360, at black's rightmost point
    {1, {1, 1}, {1, 0}, true, QT_TRANSLATE_NOOP("DrawRings", "Black over green")},
    // 225 to 270, lower left of red
    {2, {-1, 1}, {0, 1}, false, QT_TRANSLATE_NOOP("DrawRings", "Red over green")},
};

constexpr const char *RingNames[RingCount] = {
    QT_TRANSLATE_NOOP("DrawRings", "Blue ring"), QT_TRANSLATE_NOOP("DrawRings", "Black ring"),
    QT_TRANSLATE_NOOP("DrawRings", "Red ring"), QT_TRANSLATE_NOOP("DrawRings", "Yellow ring"),
    QT_TRANSLATE_NOOP("DrawRings", "Green ring")};
constexpr int Steps = RingCount + int(std::size(CrossingArcs));

// What the area shows after a step, and where that step stands in the run: "Blue ring, 1 of 9".
// The news is only what was drawn, so that a screen reader says it in less than the second the
// state stays; the progress would not fit there too. No colons: screen readers read them out. Whole
// sentences with places for the parts, so that each language can put them in its own order.
constexpr char StepShown[] = QT_TRANSLATE_NOOP("DrawRings", "%1, %2 of %3");
constexpr char LastShown[] =
    QT_TRANSLATE_NOOP("DrawRings", "%1, %2 of %3. Finished, five interlaced rings");
constexpr char LastNews[] = QT_TRANSLATE_NOOP("DrawRings", "%1, finished");

// `pattern` with %1, %2 and %3 replaced by the parts, in any order.
std::string Filled(std::string pattern, const std::string (&parts)[3])
{
    for (int i = 0; i < 3; ++i) {
        const std::string place = "%" + std::to_string(i + 1);
        if (const auto at = pattern.find(place); at != std::string::npos)
            pattern.replace(at, place.size(), parts[i]);
    }
    return pattern;
}

void DescribeStep(DrawingArea &area, const char *name, int step)
{
    const bool last = step == Steps;
    const std::string parts[3] = {area.Translated(name), area.Number(step), area.Number(Steps)};
    const std::string shown = Filled(area.Translated(last ? LastShown : StepShown), parts);
    const std::string news = last ? Filled(area.Translated(LastNews), parts) : parts[0];
    area.Describe(shown, news);
}

void ClearWithFrame(Canvas &canvas, int width, int height)
{
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(FramePenWidth);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, width, height);
}

void DrawCrossingArc(Canvas &canvas, const CrossingArc &arc, TPoint c, int r)
{
    canvas.Arc(c.X - r, c.Y - r, c.X + r, c.Y + r, c.X + arc.start.dx * r, c.Y + arc.start.dy * r,
               c.X + arc.end.dx * r, c.Y + arc.end.dy * r);
}

void ShowAndPause(DrawingArea &area, const SleepFunction &sleep)
{
    area.Update();
    sleep(StepPauseMs);
}

} // namespace

void DrawRings(DrawingArea &area, const SleepFunction &sleep)
{
    Canvas &canvas = area.GetCanvas();
    const int width = area.DeviceWidth();
    const int height = area.DeviceHeight();
    area.SetBitmapSize(width, height);
    ClearWithFrame(canvas, width, height);

    const RingLayout layout = ComputeRingLayout(width, height);
    const int r = layout.r;
    canvas.SetBrushClear();
    canvas.SetPenWidth(RingPenWidth);

    int step = 0;
    for (int i = 0; i < RingCount; ++i) {
        const TPoint c = layout.centres[i];
        canvas.SetPenColor(RingColors[i]);
        canvas.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
        DescribeStep(area, RingNames[i], ++step);
        ShowAndPause(area, sleep);
    }

    int penRing = -1;
    for (const CrossingArc &arc : CrossingArcs) {
        if (arc.ring != penRing) {
            canvas.SetPenColor(RingColors[arc.ring]);
            penRing = arc.ring;
        }
        DrawCrossingArc(canvas, arc, layout.centres[arc.ring], r);
        DescribeStep(area, arc.name, ++step);
        if (arc.pauseAfter)
            ShowAndPause(area, sleep);
    }
}
