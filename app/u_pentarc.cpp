#include "u_pentarc.h"
#include "ui_u_pentarc.h"

#include "drawsequence.h"
#include "formsupport.h"
#include "pause.h"
#include "webaddress.h"

TForm1::TForm1(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    platform::UseStandInFonts();
    ui->setupUi(this);
    platform::CentreOnScreen(*this);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    DrawRings(*ui->Image2, platform::Sleep);
}

void TForm1::StaticText1Click()
{
    platform::OpenWebAddress(ui->StaticText1->address());
}
