#include "pictureholder.h"

#include "accessible.h"

#include <QPainter>

PictureHolder::PictureHolder(QWidget *parent) : QWidget(parent), announcer(new Announcer(this))
{
    platform::SeenAs<PictureHolder, platform::GraphicAccessible>();
}

PictureHolder::~PictureHolder() = default;

int PictureHolder::Width() const
{
    return qRound(width() * devicePixelRatioF());
}

int PictureHolder::Height() const
{
    return qRound(height() * devicePixelRatioF());
}

Canvas &PictureHolder::GetCanvas()
{
    if (!canvas) {
        SetBitmapSize(Width(), Height());
        canvas = std::make_unique<BitmapCanvas>(bitmap, [this] { update(); });
    }
    return *canvas;
}

// A new size starts from a white bitmap; the same size keeps the picture.
void PictureHolder::SetBitmapSize(int width, int height)
{
    if (!bitmap.isNull() && bitmap.size() == QSize(width, height))
        return;
    bitmap = QImage(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    update();
}

// Paints now, not at the next turn of the event loop: the drawing pauses right after this.
void PictureHolder::Update()
{
    repaint();
}

void PictureHolder::Describe(const std::string &shown, const std::string &news)
{
    setAccessibleDescription(QString::fromStdString(shown));
    announcer->Announce(QString::fromStdString(news));
}

void PictureHolder::paintEvent(QPaintEvent *)
{
    if (bitmap.isNull())
        return;
    QPainter painter(this);
    const QRectF target(QPointF(0, 0), QSizeF(bitmap.size()) / devicePixelRatioF());
    painter.drawImage(target, bitmap);
}
