#include "u_pentarc.h"
#include "ui_u_pentarc.h"

#include "accessible.h"
#include "drawsequence.h"
#include "formsupport.h"
#include "inputhold.h"
#include "licences.h"
#include "logicalsize.h"
#include "webaddress.h"

#include <utility>

TForm1::TForm1(SleepFunction sleep, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), pause(std::move(sleep))
{
    platform::SeenAs<TForm1, platform::FrameAccessible>();
    platform::LoadForm(*this, [this] { ui->setupUi(this); });
    // The form holds the address once, as the line's link, and its text shows it where the
    // translation puts it.
    ui->StaticText1->setText(ui->StaticText1->text().arg(ui->StaticText1->address().toString()));
    // Beside the program's own notice, Qt's, and where its licence is, as the LGPL asks of a
    // program that shows one; the folder is this platform's.
    ui->StaticText1->setToolTip(ui->StaticText1->toolTip().arg(platform::LicenceFolder()));
    ui->StaticText1->SetPressTurn(platform::AfterRun);
    ui->StaticText1->SetClock(platform::InputMadeAt);
    ui->Memo1->SetLongInsertion(platform::RunHoldingInput, pause);
    platform::CentreOnScreen(*this);
    platform::KeepLogicalSize(*this);
}

TForm1::~TForm1() = default;

// Input made during the run's pauses, and any other call of this handler, waits for the run.
// The drawing area keeps the drawing, to draw it again on a screen of another scale.
void TForm1::Button1Click()
{
    platform::RunHoldingInput(*this, [this] { ui->Image2->Draw(DrawRings, pause); });
}

// Clicks wait for a run as input; an assistive-technology press of the line waits too.
void TForm1::StaticText1Click()
{
    platform::AfterRun(*this, [this] { platform::OpenWebAddress(ui->StaticText1->address()); });
}
