// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// The fuzz targets' shared set-up: an application object and the objects a target keeps between inputs, made on
// first use. Nothing of it is a static object: under the fuzzing engine, which ends the process with exit(), it
// stays alive and reachable to the end (so that neither leak checking nor the destruction of Qt's global data at
// exit trips over it); the replay program tears it down in order before returning from main().

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

class Gq_Application;

namespace GqFuzz {

/**
 * @brief The application object of the fuzz run, made on the first call (offscreen).
 *
 * @note GUI thread only.
 */
Gq_Application& application();

/**
 * @brief Deletes the objects handed to keep() (the last kept first), then the application and the scratch folder.
 *
 * Widgets never outlive their application, and both go while Qt's global data is still there.
 */
void tearDown();

/**
 * @brief Keeps an object (a window, a menu) for the whole run; tearDown() deletes it before the application.
 * @return the object
 */
template <typename T>
T* keep(T* object);
QObject* keepObject(QObject* object);

template <typename T>
T* keep(T* object)
{
    keepObject(object);
    return object;
}

/** A private folder for the run's files, removed by tearDown(). */
QString scratchFolder();

/** The input as text: UTF-8 decoded, so that any byte sequence gives some text. */
inline QString textOf(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

/** The input as bytes. */
inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace GqFuzz
