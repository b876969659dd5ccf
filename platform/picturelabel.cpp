/*
 * Keeps the path beside the pixmap, so the property reads back what was set.
 */
#include "picturelabel.h"

#include "pictures.h"

#include <QPixmap>

PictureLabel::PictureLabel(QWidget *parent) : QLabel(parent) {}

void PictureLabel::setPicture(const QString &picture)
{
    path = picture;
    setPixmap(QPixmap::fromImage(platform::ReadPicture(picture)));
}
