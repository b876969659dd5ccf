// Writes where a Qt Designer form places its widgets, their texts, addresses and palette
// colours, for the reference picture drawn as the program is built and for the tests, tools
// and benchmarks that look at the window from outside, which so keep no copies of their own:
// a C++ header of rectangles, strings and colours named after the widgets (Button1Geometry,
// Button1Text, Memo1BaseColour: a bare Button1 is a macro of X11's), and the same rectangles
// for shell scripts.
//   form_geometry FORM.ui HEADER.h SHELL.sh

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRect>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <utility>

namespace {

struct Form
{
    QList<std::pair<QString, QRect>> places;
    QList<std::pair<QString, QString>> texts;
    QList<std::pair<QString, unsigned>> colours; // 0xRRGGBB
};

// Starts with the reader on the rect element and leaves it at that element's end. The children may
// come in any order, since moveLeft and moveTop keep the size while setWidth and setHeight keep
// the corner: x 10 and width 20 give left 10 and right 29 either way. A part that is missing or is
// not a number counts as 0.
QRect ReadRect(QXmlStreamReader &xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
        // Reading the text first moves the reader to the element's end tag, which has the same
        // name, so the tests below still hold.
        const int value = xml.readElementText().toInt();
        if (xml.name() == u"x")
            rect.moveLeft(value);
        else if (xml.name() == u"y")
            rect.moveTop(value);
        else if (xml.name() == u"width")
            rect.setWidth(value);
        else if (xml.name() == u"height")
            rect.setHeight(value);
    }
    return rect;
}

void ReadAddress(QXmlStreamReader &xml, const QString &widget, Form &form)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"string")
            form.texts.append({widget + "Address", xml.readElementText()});
        else
            xml.skipCurrentElement();
    }
}

// A colour as 0xRRGGBB, from its channels as the form writes them within a brush.
unsigned ReadColour(QXmlStreamReader &xml)
{
    unsigned colour = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"brush" || xml.name() == u"color") {
            colour = ReadColour(xml);
            continue;
        }
        const int shift = xml.name() == u"red"     ? 16
                          : xml.name() == u"green" ? 8
                          : xml.name() == u"blue"  ? 0
                                                   : -1;
        const unsigned value = xml.readElementText().toUInt() & 0xff;
        if (shift >= 0)
            colour = (colour & ~(0xffu << shift)) | value << shift;
    }
    return colour;
}

// The colours of the active group, the ones a widget shows in a window that has the focus.
void ReadPalette(QXmlStreamReader &xml, const QString &widget, Form &form)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"active") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            const QString role = xml.attributes().value(QLatin1String("role")).toString();
            form.colours.append({widget + role + "Colour", ReadColour(xml)});
        }
    }
}

// A widget's own geometry, text, address and palette properties; its children's come as they
// are met.
void ReadProperty(QXmlStreamReader &xml, const QString &widget, Form &form)
{
    const auto property = xml.attributes().value(QLatin1String("name"));
    while (xml.readNextStartElement()) {
        if (property == u"geometry" && xml.name() == u"rect")
            form.places.append({widget, ReadRect(xml)});
        else if ((property == u"text" || property == u"plainText") && xml.name() == u"string")
            form.texts.append({widget + "Text", xml.readElementText()});
        else if (property == u"address" && xml.name() == u"url")
            ReadAddress(xml, widget, form);
        else if (property == u"palette" && xml.name() == u"palette")
            ReadPalette(xml, widget, form);
        else
            xml.skipCurrentElement();
    }
}

// Recurses through directly nested widgets. Other elements are skipped with all they hold, so a
// widget inside a layout element is not recorded.
void ReadWidget(QXmlStreamReader &xml, Form &form)
{
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"property")
            ReadProperty(xml, name, form);
        else if (xml.name() == u"widget")
            ReadWidget(xml, form);
        else
            xml.skipCurrentElement();
    }
}

bool Read(const char *path, Form &form)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "form_geometry: cannot read %s\n", path);
        return false;
    }
    QXmlStreamReader xml(&file);
    // The ui element is deliberately neither read nor skipped: the next turn then steps down into
    // its children, where the outermost widget is.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"widget")
            ReadWidget(xml, form);
        else if (xml.name() != u"ui")
            xml.skipCurrentElement();
    }
    // The loop ends the same way on broken XML as at the end of the form, so the error has to be
    // asked for afterwards.
    if (xml.hasError() || form.places.isEmpty()) {
        std::fprintf(stderr, "form_geometry: %s: %s\n", path,
                     xml.hasError() ? qPrintable(xml.errorString()) : "no widget has a geometry");
        return false;
    }
    return true;
}

QString Header(const Form &form, const QString &source)
{
    QString out = "// Made by form_geometry from " + source +
                  ": where the form places its widgets, and their texts.\n"
                  "#pragma once\n\n#include <QRect>\n\nnamespace form {\n\n";
    for (const auto &[name, r] : form.places)
        out += QString("constexpr QRect %1Geometry(%2, %3, %4, %5);\n")
                   .arg(name)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    for (const auto &[name, text] : form.texts)
        out += QString("constexpr char %1[] = R\"form(%2)form\";\n").arg(name, text);
    for (const auto &[name, colour] : form.colours)
        out += QString("constexpr unsigned %1 = 0x%2; // 0xRRGGBB\n")
                   .arg(name)
                   .arg(colour, 6, 16, QChar('0'));
    return out + "\n} // namespace form\n";
}

// A widget Button1 at 10, 20 sized 30 by 40 becomes Button1=(10 20 30 40), a bash array whose
// element 2 is the width. Texts are left out.
QString Shell(const Form &form, const QString &source)
{
    QString out =
        "# Made by form_geometry from " + source + ": each widget's place as (x y width height).\n";
    for (const auto &[name, r] : form.places)
        out += QString("%1=(%2 %3 %4 %5)\n")
                   .arg(name)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    return out;
}

bool Write(const char *path, const QString &text)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // leaves an earlier output as it was.
    QSaveFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    std::fprintf(stderr, "form_geometry: cannot write %s\n", path);
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: form_geometry FORM.ui HEADER.h SHELL.sh\n");
        return 2;
    }
    Form form;
    if (!Read(argv[1], form))
        return 1;
    // Such a text would end the raw string early. Checking before the first Write means neither
    // output is touched.
    for (const auto &[name, text] : form.texts) {
        if (text.contains(")form\"")) {
            std::fprintf(stderr, "form_geometry: the text of %s holds )form\"\n", qPrintable(name));
            return 1;
        }
    }
    const QString source = QFileInfo(QString::fromLocal8Bit(argv[1])).fileName();
    // The shell file is written only once the header has been; if it then fails, the new header
    // stays.
    return Write(argv[2], Header(form, source)) && Write(argv[3], Shell(form, source)) ? 0 : 1;
}
