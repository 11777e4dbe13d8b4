/*
 * Keeps the path, a tag made once from a new UUID without braces, and the time the item was built.
 * Name, suffix and creation time are read from the current path on each call, so setPath changes
 * them but not the tag; image() gives a null image.
 */
#include "LxFileItem.h"

#include <QFileInfo>
#include <QUuid>

LxFileItem::LxFileItem(const QString& path)
    : m_tag(QUuid::createUuid().toString(QUuid::WithoutBraces)), m_path(path),
      m_addedTime(QDateTime::currentDateTime()) {}

QString LxFileItem::suffix() const {
    return QFileInfo(m_path).suffix();
}

QDateTime LxFileItem::fileTime() const {
    return QFileInfo(m_path).birthTime();
}

QDateTime LxFileItem::addedTime() const {
    return m_addedTime;
}

QString LxFileItem::tag() const {
    return m_tag;
}

QString LxFileItem::fileName() const {
    return QFileInfo(m_path).fileName();
}

void LxFileItem::setPath(const QString& path) {
    m_path = path;
}

QImage LxFileItem::image() {
    return QImage();
}

QString LxFileItem::path() const {
    return m_path;
}
