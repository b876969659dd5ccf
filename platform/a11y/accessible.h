#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {

// Has assistive technology see each widget of class `Widget` through an `Interface` made from
// it, instead of through what Qt makes of its base class. Call from Widget's constructor; the
// first call installs it.
template <typename Widget, typename Interface> void SeenAs()
{
    static const bool installed =
        (QAccessible::installFactory(
             [](const QString &className, QObject *object) -> QAccessibleInterface * {
                 if (className == QLatin1String(Widget::staticMetaObject.className()) && object &&
                     object->isWidgetType())
                     return new Interface(static_cast<Widget *>(object));
                 return nullptr;
             }),
         true);
    Q_UNUSED(installed)
}

// A window of the desktop's, which screen readers call a frame and name by its title.
class FrameAccessible : public QAccessibleWidget
{
  public:
    explicit FrameAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// A picture, to assistive technology, and not an empty filler.
class GraphicAccessible : public QAccessibleWidget
{
  public:
    explicit GraphicAccessible(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }
};

} // namespace platform
