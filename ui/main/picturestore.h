#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

// A store of pictures held as Qt resources, reached by 1-based position or by
// key. It holds names only: a picture is decoded when someone asks for it.
class PictureStore
{
public:
    // Resource at folder + key + suffix, e.g. ":/pictures/deities/" "mars" ".jpg".
    PictureStore(const QString &folder, const QStringList &keys, const QString &suffix = {});

    int count() const { return int(keys.size()); }
    QString key(int position) const;
    int position(const QString &key) const; // 0 when absent

    // Resource paths; empty for a position or key the store does not hold.
    QString source(int position) const;
    QString source(const QString &key) const;

    QPixmap picture(int position) const;
    QPixmap picture(const QString &key) const;

private:
    QString folder;
    QStringList keys;
    QString suffix;
};
