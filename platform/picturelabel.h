#pragma once

#include <QLabel>

// A label that shows one of the program's own pictures, named in the form by its resource
// path, read as platform::ReadPicture reads it.
class PictureLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

  public:
    explicit PictureLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(PictureLabel)

    QString picture() const { return path; }
    void setPicture(const QString &picture);

  private:
    QString path;
};
