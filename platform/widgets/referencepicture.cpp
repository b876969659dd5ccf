#include "referencepicture.h"

#include "accessible.h"
#include "crossings.h"
#include "formgeometry.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <QtMath>

namespace {

// As the form places the picture and colours the memo: the picture is drawn, and saved for
// the program to show, as the program is built, before there is a window to ask.
constexpr QSize Size = form::Image1Geometry.size();
const QColor Cream = QColor::fromRgb(form::Memo1BaseColour);
constexpr double CentreLineRadius = 34.5; // the outline runs from 32.5 to 36.5
constexpr double OutlineWidth = 4.0;

struct Ring
{
    QColor color;
    QPointF centre;
};

const Ring Blue{QColor(0, 0, 255), {38.5, 40}};
const Ring Black{QColor(0, 0, 0), {119, 40}};
const Ring Red{QColor(255, 0, 0), {196.5, 40}};
const Ring Yellow{QColor(255, 255, 0), {78, 79.5}};
const Ring Green{QColor(0, 128, 0), {157, 79.5}};

QPen RingPen(const QColor &color)
{
    return QPen(color, OutlineWidth, Qt::SolidLine, Qt::FlatCap);
}

// Puts the upper ring back on top of the lower one at their right-hand crossing, with a short
// arc of the upper ring centred there; at the other crossing the lower ring stays on top. The
// arc is kept short because black's two lower crossings are only 18 degrees apart.
void Overdraw(QPainter &painter, const Ring &upper, const Ring &lower)
{
    const QPointF v = Crossings(upper.centre, lower.centre, CentreLineRadius).first - upper.centre;
    const double degrees = qRadiansToDegrees(std::atan2(-v.y(), v.x()));
    const QRectF box(upper.centre - QPointF(CentreLineRadius, CentreLineRadius),
                     QSizeF(2 * CentreLineRadius, 2 * CentreLineRadius));
    painter.setPen(RingPen(upper.color));
    painter.drawArc(box, qRound((degrees - 8) * 16), 16 * 16);
}

void DrawRing(QPainter &painter, const Ring &ring)
{
    painter.setPen(RingPen(ring.color));
    painter.drawEllipse(ring.centre, CentreLineRadius, CentreLineRadius);
}

// The letters' face: the stand-in for the window's at its size, so that the controls' font
// engine draws them too.
QRawFont LetterFace()
{
    QFont font("Liberation Sans");
    font.setPixelSize(11); // capitals about 8 pixels high
    return QRawFont::fromFont(font);
}

// Whole-pixel offsets keep the thin stems from smearing over two pixel columns. At ratio 1 the
// letters keep the places they have always had; at any other ratio the letter's box starts on
// a device pixel, which keeps a stem as thin as "I" black even where it is under two pixels
// wide. Each letter is one glyph's outline, taken without laying text out.
void DrawLetter(QPainter &painter, const QRawFont &face, const platform::PictureLetter &letter,
                qreal ratio)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(QChar(letter.text)));
    QPainterPath path = face.pathForGlyph(glyphs.value(0));
    const QRectF box = path.boundingRect();
    if (ratio == 1) {
        path.translate((letter.centre - box.center()).toPoint());
    } else {
        const QPointF topLeft = letter.centre - QPointF(box.width(), box.height()) / 2;
        path.translate(QPointF((topLeft * ratio).toPoint()) / ratio - box.topLeft());
    }
    painter.fillPath(path, Qt::black);
}

} // namespace

QImage platform::DrawReferencePicture(qreal ratio)
{
    QImage picture(qRound(Size.width() * ratio), qRound(Size.height() * ratio),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Cream);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const Ring *ring : {&Blue, &Black, &Red, &Yellow, &Green})
        DrawRing(painter, *ring);
    Overdraw(painter, Blue, Yellow);  // near blue's rightmost point
    Overdraw(painter, Black, Yellow); // lower left of black
    Overdraw(painter, Black, Green);  // black's right
    Overdraw(painter, Red, Green);    // red's bottom
    const QRawFont face = LetterFace();
    for (const platform::PictureLetter &letter : platform::ReferenceLetters)
        DrawLetter(painter, face, letter, ratio);
    return picture;
}

ReferencePicture::ReferencePicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers it all
    platform::SeenAs<ReferencePicture, platform::GraphicAccessible>();
}

QSize ReferencePicture::sizeHint() const
{
    return Size;
}

QImage platform::EmbeddedReferencePicture(qreal ratio)
{
    const QResource pixels(QStringLiteral(":/reference-%1x.rgb32").arg(ratio));
    const QSize size(qRound(Size.width() * ratio), qRound(Size.height() * ratio));
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != rowBytes * size.height() || quintptr(pixels.data()) % 4 != 0)
        return {};
    QImage picture(pixels.data(), size.width(), size.height(), rowBytes, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// At the ratios the build saved the picture at, it is shown from the program's file, so that
// start-up neither draws nor decodes it.
const QImage &ReferencePicture::Picture(qreal ratio)
{
    if (!picture.isNull() && qFuzzyCompare(picture.devicePixelRatio(), ratio))
        return picture;
    picture = platform::EmbeddedReferencePicture(ratio);
    if (picture.isNull())
        picture = platform::DrawReferencePicture(ratio);
    return picture;
}

void ReferencePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!painter.isActive()) // no device to paint on, as for a window too big for memory
        return;
    // The device painted on, which render() and grab() may give another ratio than the screen.
    painter.drawImage(0, 0, Picture(painter.paintEngine()->paintDevice()->devicePixelRatioF()));
}
