#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSize>
#include <QTemporaryDir>

// Gives Qt's offscreen platform one screen of the given size in device pixels, in place of its
// own 800 x 600. Call it before the QApplication is made. It does nothing when another platform
// was asked for, or the offscreen one with settings of its own.
inline void useVirtualScreen(QSize pixels)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    // Kept for the life of the process: the platform reads it when the application starts.
    static QTemporaryDir folder;
    QFile config(QDir(folder.path()).filePath(QStringLiteral("screen.json")));
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly))
        return;
    config.write(QByteArray(R"({"screens": [{"name": "virtual", "x": 0, "y": 0, "width": )")
                 + QByteArray::number(pixels.width()) + R"(, "height": )"
                 + QByteArray::number(pixels.height())
                 + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

// The screen a small-screen test runs on: ORVANTA_TEST_SCREEN ("<width>x<height>", device
// pixels) as the test's CMake entry sets it, otherwise fallback.
inline QSize testScreenSize(QSize fallback)
{
    const QByteArray screen = qgetenv("ORVANTA_TEST_SCREEN");
    if (screen.isEmpty())
        return fallback;
    const QList<QByteArray> size = screen.split('x');
    return QSize(size.value(0).toInt(), size.value(1).toInt());
}
