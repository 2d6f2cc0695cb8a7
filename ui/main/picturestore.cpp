#include "main/picturestore.h"

PictureStore::PictureStore(const QString &folder, const QStringList &keys, const QString &suffix)
    : folder(folder)
    , keys(keys)
    , suffix(suffix)
{ }

QString PictureStore::key(int position) const
{
    if (position < 1 || position > count())
        return {};
    return keys.at(position - 1);
}

int PictureStore::position(const QString &key) const
{
    return int(keys.indexOf(key)) + 1;
}

QString PictureStore::source(int position) const
{
    const QString name = key(position);
    return name.isEmpty() ? QString() : folder + name + suffix;
}

QString PictureStore::source(const QString &key) const
{
    return source(position(key));
}

QPixmap PictureStore::picture(int position) const
{
    const QString path = source(position);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QPixmap PictureStore::picture(const QString &key) const
{
    return picture(position(key));
}
