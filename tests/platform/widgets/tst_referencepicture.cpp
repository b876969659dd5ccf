#include "formgeometry.h"
#include "referencepicture.h"
#include "sharpness.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QTest>
#include <QtEndian>

// The reference picture as the program draws it, at the screen densities in use today.
class TestReferencePicture : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void sharpAtEveryRatio_data();
    void sharpAtEveryRatio();
    void sameAsEver_data();
    void sameAsEver();
    void embeddedCopyIsTheDrawing_data();
    void embeddedCopyIsTheDrawing();
    void drawnForThePaintersRatio_data();
    void drawnForThePaintersRatio();
    void wholeAtFractionalOrigin_data();
    void wholeAtFractionalOrigin();
    void paintedWithNoDevice();

  private:
    double blendedAtOne = 0;
};

namespace {

constexpr QSize Size = form::Image1Geometry.size();

// The darkest grey level within three pixels (at ratio 1) of a letter's centre.
int DarkestNear(const QImage &picture, QPointF centre, qreal ratio)
{
    int darkest = 255;
    const QPoint c = (centre * ratio).toPoint();
    const int reach = qRound(3 * ratio);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            darkest = qMin(darkest, qGray(picture.pixel(c + QPoint(dx, dy))));
    return darkest;
}

// The version string a font file gives itself (its name table's entry 5, as Windows or the Mac
// records it), such as "Version 2.1.5"; empty if it has none.
QString FontVersion(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    const auto word = [&table](qsizetype at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
    };
    const qsizetype strings = word(4);
    for (qsizetype record = 6; record + 12 <= table.size() && record < 6 + 12 * word(2);
         record += 12) {
        const quint16 platform = word(record), id = word(record + 6);
        const qsizetype length = word(record + 8), at = strings + word(record + 10);
        if (id != 5 || (platform != 1 && platform != 3) || at + length > table.size())
            continue;
        const QByteArray text = table.mid(at, length);
        if (platform == 1)
            return QString::fromLatin1(text);
        QString utf16;
        for (qsizetype i = 0; i + 1 < text.size(); i += 2)
            utf16 += QChar(qFromBigEndian<quint16>(text.constData() + i));
        return utf16;
    }
    return {};
}

QByteArray PixelHash(const QImage &image)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(picture.constScanLine(y)),
                                    qsizetype(picture.width()) * 4));
    return hash.result().toHex();
}

} // namespace

void TestReferencePicture::initTestCase()
{
    blendedAtOne = sharpness::BlendedShare(sharpness::Pixels(platform::DrawReferencePicture(1)));
}

void TestReferencePicture::sharpAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("ratio %g", ratio) << ratio;
}

// s times the pixels at ratio s, edges one device pixel wide, so the blended share falls as
// 1/s; and letters that stay black, not grey smears.
void TestReferencePicture::sharpAtEveryRatio()
{
    QFETCH(qreal, ratio);
    const QImage picture = platform::DrawReferencePicture(ratio);
    QCOMPARE(picture.size(), QSize(qRound(Size.width() * ratio), qRound(Size.height() * ratio)));
    QVERIFY(!picture.hasAlphaChannel());

    const double blended = sharpness::BlendedShare(sharpness::Pixels(picture));
    QVERIFY2(
        blended * ratio > 0.75 * blendedAtOne && blended * ratio < 1.25 * blendedAtOne,
        qPrintable(
            QString("%1 % blended, %2 % at ratio 1").arg(100 * blended).arg(100 * blendedAtOne)));
    for (const platform::PictureLetter &letter : platform::ReferenceLetters)
        QVERIFY2(DarkestNear(picture, letter.centre, ratio) < 40, qPrintable(QString(letter.text)));
}

void TestReferencePicture::sameAsEver_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QByteArray>("sha256");

    // As Debian 12 has the font.
    const QString debian12 = "Version 1.07.4";
    QTest::newRow("ratio 1, Liberation Sans 1.07.4")
        << 1.0 << debian12
        << QByteArray("77c90d530ee822d1f249295458215d8d3de40459bafdda28bb7d6c76a91eb81d");
    QTest::newRow("ratio 1.5, Liberation Sans 1.07.4")
        << 1.5 << debian12
        << QByteArray("e2766bd945002b99d2ce1f6d64dea7435267be73c34b39a23651db0ce7a86fc9");
    QTest::newRow("ratio 2, Liberation Sans 1.07.4")
        << 2.0 << debian12
        << QByteArray("70b54f38501f6aaefeec89146ba92a205a0ecf94ada763b995d856506c1ac0df");
    // As Debian 13 has it: the curves of B, C, D and G fall on other pixels.
    QTest::newRow("ratio 1, Liberation Sans 2.1.5")
        << 1.0 << QString("Version 2.1.5")
        << QByteArray("43ca48ed2dc127ce89a89bb19ce428c237134dc9ae8f3b78badbed0aa27ea288");
}

// Pixel for pixel the picture the window has always shown at these ratios, however its letters'
// outlines are come by. The letters are Liberation Sans's, whose shapes changed between
// releases: a picture is pinned for each release the program has been drawn with, and a row
// for another release than the one installed has nothing to compare.
void TestReferencePicture::sameAsEver()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, font);
    QFETCH(QByteArray, sha256);

    QFont letters("Liberation Sans");
    letters.setPixelSize(11);
    const QRawFont installed = QRawFont::fromFont(letters);
    if (installed.familyName() != letters.family())
        QSKIP("Liberation Sans is not installed");
    const QString version = FontVersion(installed);
    const QByteArray drawn = PixelHash(platform::DrawReferencePicture(ratio));
    if (version != font)
        QSKIP(qPrintable(QString("Liberation Sans \"%1\" is installed; at this ratio it draws %2")
                             .arg(version, drawn)));
    QCOMPARE(drawn, sha256);
}

void TestReferencePicture::embeddedCopyIsTheDrawing_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("embedded");

    QTest::newRow("ratio 1, embedded") << 1.0 << true;
    QTest::newRow("ratio 2, embedded") << 2.0 << true;
    QTest::newRow("ratio 1.5, drawn") << 1.5 << false;
}

// What the program shows from its file is what it would draw, made from the drawing by the
// build, and shown where it lies in the file, not decoded or copied.
void TestReferencePicture::embeddedCopyIsTheDrawing()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, embedded);

    const QImage copy = platform::EmbeddedReferencePicture(ratio);
    QCOMPARE(copy.isNull(), !embedded);
    if (!embedded)
        return;
    QCOMPARE(copy, platform::DrawReferencePicture(ratio));
    QCOMPARE(copy.devicePixelRatio(), ratio);
    const QResource file(QString(":/reference-%1x.rgb32").arg(ratio));
    QCOMPARE(copy.constBits(), file.data());
}

void TestReferencePicture::drawnForThePaintersRatio_data()
{
    QTest::addColumn<QList<qreal>>("ratios");
    QTest::newRow("1, then 2") << QList<qreal>{1, 2};
    QTest::newRow("2, then 1.5, then 2 again") << QList<qreal>{2, 1.5, 2};
}

// Painted on a device of another ratio, as when the window moves to another screen, the widget
// draws the picture anew for that ratio instead of stretching the one it had.
void TestReferencePicture::drawnForThePaintersRatio()
{
    QFETCH(QList<qreal>, ratios);
    ReferencePicture widget;
    widget.resize(widget.sizeHint());
    QCOMPARE(widget.sizeHint(), Size);
    for (qreal ratio : ratios) {
        QImage shown(qRound(Size.width() * ratio), qRound(Size.height() * ratio),
                     QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        widget.render(&shown);
        QCOMPARE(shown, platform::DrawReferencePicture(ratio));
    }
}

void TestReferencePicture::wholeAtFractionalOrigin_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("origin"); // in device pixels
    QTest::newRow("1.5, half a pixel in each way") << 1.5 << QPointF(0.5, 0.5);
    QTest::newRow("1.75, a quarter pixel in") << 1.75 << QPointF(0.25, 0.25);
    QTest::newRow("1.25, three quarters in") << 1.25 << QPointF(0.75, 0.75);
}

// Painted where the widget starts between device pixels, as a window's content can at a
// fractional scale, the pixels it covers show the picture from its first pixel on, one to one.
void TestReferencePicture::wholeAtFractionalOrigin()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, origin);
    ReferencePicture widget;
    widget.resize(widget.sizeHint());
    QImage shown(qRound(Size.width() * ratio) + 4, qRound(Size.height() * ratio) + 4,
                 QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    shown.setDevicePixelRatio(ratio);
    QPainter painter(&shown);
    painter.translate((QPointF(1, 1) + origin) / ratio);
    widget.render(&painter);
    painter.end();
    shown.setDevicePixelRatio(1);
    QRect covered;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != qRgb(255, 0, 255))
                covered |= QRect(x, y, 1, 1);
    QImage picture = platform::DrawReferencePicture(ratio);
    picture.setDevicePixelRatio(1);
    QCOMPARE(shown.copy(covered), picture.copy(QRect(QPoint(), covered.size())));
}

// As for a window too big for memory, whose painter finds no device to paint on.
void TestReferencePicture::paintedWithNoDevice()
{
    ReferencePicture widget;
    widget.resize(widget.sizeHint());
    QPaintEvent event(widget.rect());
    QTest::ignoreMessage(QtWarningMsg, "QWidget::paintEngine: Should no longer be called");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QPainter::begin.*"));
    QCoreApplication::sendEvent(&widget, &event); // outside a paint, where painting cannot begin
}

QTEST_MAIN(TestReferencePicture)
#include "tst_referencepicture.moc"
