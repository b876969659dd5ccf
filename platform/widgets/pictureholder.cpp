#include "pictureholder.h"

#include "accessible.h"
#include "devicepixels.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>

PictureHolder::PictureHolder(QWidget *parent) : QWidget(parent), announcer(new Announcer(this))
{
    platform::SeenAs<PictureHolder, platform::GraphicAccessible>();
}

PictureHolder::~PictureHolder() = default;

int PictureHolder::DeviceWidth() const
{
    return DeviceSize(devicePixelRatioF()).width();
}

int PictureHolder::DeviceHeight() const
{
    return DeviceSize(devicePixelRatioF()).height();
}

QSize PictureHolder::DeviceSize(qreal ratio) const
{
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

Canvas &PictureHolder::GetCanvas()
{
    if (!canvas) {
        SetBitmapSize(DeviceWidth(), DeviceHeight());
        canvas = std::make_unique<BitmapCanvas>(bitmap, [this] { Changed(false); });
    }
    return *canvas;
}

// A new size starts from a white bitmap; the same size keeps the picture.
void PictureHolder::SetBitmapSize(int width, int height)
{
    bitmapRatio = devicePixelRatioF();
    if (!bitmap.isNull() && bitmap.size() == QSize(width, height))
        return;
    bitmap = BitmapCanvas::NewBitmap(width, height);
    Changed(false);
}

// Paints now, not at the next turn of the event loop: the drawing pauses right after this.
void PictureHolder::Update()
{
    Changed(true);
}

// The window's buffers are kept up to date in its own pixels: where the window's content
// starts on a half device pixel, as inside Qt's own window border at scale 1.5, the area's
// last column or row of device pixels lies outside its rectangle, and a buffer that takes only
// the changed rectangles from the last one keeps that column as it was, without the frame's
// right or bottom line. Marking a pixel around the area as changed takes it along.
void PictureHolder::Changed(bool now)
{
    QWidget *parent = parentWidget();
    if (!parent) {
        now ? repaint() : update();
        return;
    }
    const QRect around = geometry().adjusted(-1, -1, 1, 1);
    now ? parent->repaint(around) : parent->update(around);
}

void PictureHolder::Describe(const std::string &shown, const std::string &news)
{
    setAccessibleDescription(QString::fromStdString(shown));
    announcer->Announce(QString::fromStdString(news));
    ++described;
}

std::string PictureHolder::Translated(const char *text) const
{
    return QCoreApplication::translate("DrawRings", text).toStdString();
}

std::string PictureHolder::Number(int number) const
{
    return QLocale().toString(number).toStdString();
}

void PictureHolder::Draw(const Drawing &newDrawing, const SleepFunction &sleep)
{
    drawing = newDrawing;
    described = 0;
    running = true;
    newDrawing(*this, sleep);
    running = false;
    soFar = QImage();
}

// A run keeps to the size it began with, on its own bitmap, whatever the ratio does meanwhile;
// at another ratio, or on another number of device pixels, the area shows it drawn again as
// far as its last described state. Once the run has ended, the bitmap itself is drawn again.
// The picture starts on the first device pixel the area covers: one bitmap pixel to one
// device pixel, even where the area starts between two, so that none of its frame is lost.
void PictureHolder::paintEvent(QPaintEvent *)
{
    if (bitmap.isNull())
        return;
    QPainter painter(this);
    if (!painter.isActive()) // no device to paint on, as for a window too big for memory
        return;
    // The device painted on, which render() and grab() may give another ratio than the screen.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QTransform device = painter.deviceTransform();
    const QRect pixels = platform::CoveredPixels(device, rect());
    const QImage &shown = Shown(ratio, pixels.size());
    const QPointF at = device.inverted().map(QPointF(pixels.topLeft()));
    // A bitmap drawn on with no drawing to run again keeps to the ratio it was made for.
    const qreal shownRatio = &shown == &bitmap ? bitmapRatio : ratio;
    painter.drawImage(QRectF(at, QSizeF(shown.size()) / shownRatio), shown);
}

const QImage &PictureHolder::Shown(qreal ratio, QSize size)
{
    if (!drawing || (qFuzzyCompare(ratio, bitmapRatio) && bitmap.size() == size))
        return bitmap;
    if (running)
        return RunSoFar(size);
    bitmap = platform::Replay(drawing, size, described);
    bitmapRatio = ratio;
    return bitmap;
}

// Drawn again only when the run has described another state or the size has changed again.
const QImage &PictureHolder::RunSoFar(QSize size)
{
    if (soFar.isNull() || soFar.size() != size || soFarStates != described) {
        soFar = platform::Replay(drawing, size, described);
        soFarStates = described;
    }
    return soFar;
}
