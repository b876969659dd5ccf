#pragma once

#include "announcer.h"
#include "bitmapcanvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

// The drawing area: holds no picture until something draws on it, then owns a bitmap in
// device pixels that it keeps and repaints from, one bitmap pixel to one screen pixel.
class PictureHolder : public QWidget, public DrawingArea
{
    Q_OBJECT

  public:
    explicit PictureHolder(QWidget *parent = nullptr);
    ~PictureHolder() override;
    Q_DISABLE_COPY_MOVE(PictureHolder)

    int Width() const override;
    int Height() const override;
    Canvas &GetCanvas() override;
    void SetBitmapSize(int width, int height) override;
    void Update() override;
    // What it shows becomes the area's accessible description; the news is announced.
    void Describe(const std::string &shown, const std::string &news) override;

    // Null until the first drawing.
    const QImage &Bitmap() const { return bitmap; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QImage bitmap;
    std::unique_ptr<BitmapCanvas> canvas;
    Announcer *announcer;
};
