#pragma once

#include "drawsequence.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

// The main window. Everything it shows, and how its controls are wired to the two handlers,
// comes from its form. A run pauses with `sleep`.
class TForm1 : public QWidget
{
    Q_OBJECT

  public:
    explicit TForm1(SleepFunction sleep, QWidget *parent = nullptr);
    ~TForm1() override;
    Q_DISABLE_COPY_MOVE(TForm1)

  public slots:
    void Button1Click();
    void StaticText1Click();

  private:
    std::unique_ptr<Ui::TForm1> ui;
    SleepFunction pause;
};
