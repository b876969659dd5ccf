// Times the ring layout, each canvas operation, a whole drawing run (pauses left out) and the
// drawing made again for another device pixel ratio, at the design size and at 2x and 4x.
// Run: build/.../bench/bench_rings

#include "drawsequence.h"
#include "formgeometry.h"
#include "pictureholder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The drawing area's size in the form.
constexpr int DesignWidth = form::Image2Geometry.width();
constexpr int DesignHeight = form::Image2Geometry.height();

void ScaleArgs(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Arg(2)->Arg(4);
}

void BM_ComputeRingLayout(benchmark::State &state)
{
    const int w = DesignWidth * int(state.range(0));
    const int h = DesignHeight * int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeRingLayout(w, h));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeRingLayout)->Apply(ScaleArgs);

struct CanvasFixture
{
    explicit CanvasFixture(int scale)
        : image(DesignWidth * scale, DesignHeight * scale, QImage::Format_RGB32),
          canvas(image, [] {}), layout(ComputeRingLayout(image.width(), image.height()))
    {
        image.fill(Qt::white);
        canvas.SetPenWidth(RingPenWidth);
        canvas.SetBrushClear();
    }
    QImage image;
    BitmapCanvas canvas;
    RingLayout layout;
};

void BM_Rectangle(benchmark::State &state)
{
    CanvasFixture f(int(state.range(0)));
    f.canvas.SetPenWidth(FramePenWidth);
    f.canvas.SetBrushColor(clWhite);
    for (auto _ : state)
        f.canvas.Rectangle(0, 0, f.image.width(), f.image.height());
}
BENCHMARK(BM_Rectangle)->Apply(ScaleArgs);

void BM_Ellipse(benchmark::State &state)
{
    CanvasFixture f(int(state.range(0)));
    const TPoint c = f.layout.centres[0];
    const int r = f.layout.r;
    for (auto _ : state)
        f.canvas.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
}
BENCHMARK(BM_Ellipse)->Apply(ScaleArgs);

void BM_Arc(benchmark::State &state)
{
    CanvasFixture f(int(state.range(0)));
    const TPoint c = f.layout.centres[0];
    const int r = f.layout.r;
    for (auto _ : state)
        f.canvas.Arc(c.X - r, c.Y - r, c.X + r, c.Y + r, c.X + r, c.Y + r, c.X + r, c.Y);
}
BENCHMARK(BM_Arc)->Apply(ScaleArgs);

// A whole run on a shown picture holder, each Update a real repaint.
void BM_DrawRings(benchmark::State &state)
{
    PictureHolder area;
    area.resize(DesignWidth * int(state.range(0)), DesignHeight * int(state.range(0)));
    area.show();
    QApplication::processEvents();
    for (auto _ : state)
        DrawRings(area, [](int) {});
}
BENCHMARK(BM_DrawRings)->Apply(ScaleArgs)->Unit(benchmark::kMicrosecond);

// What the drawing area does once when it is painted at another ratio than it drew at, as
// after a move to a screen of another scale: the finished drawing again, quietly, in memory.
void BM_ReplayFinished(benchmark::State &state)
{
    const QSize size(DesignWidth * int(state.range(0)), DesignHeight * int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Replay(DrawRings, size, 9));
}
BENCHMARK(BM_ReplayFinished)->Apply(ScaleArgs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
