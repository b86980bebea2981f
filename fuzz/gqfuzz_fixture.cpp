// SPDX-License-Identifier: BSD-3-Clause
#include "gqfuzz_fixture.h"

#include <Gq_Application.h>

#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

struct Fixture
{
    std::unique_ptr<Gq_Application> application;
    std::vector<QPointer<QObject>> kept;
    std::unique_ptr<QTemporaryDir> scratch;
};

// Made on the heap, never a static object: a static fixture would be destroyed at exit after Qt's own global
// data, which its widgets still use.
Fixture* fixture = nullptr;

} // namespace

void GqFuzz::tearDown()
{
    if (!fixture)
        return;
    while (!fixture->kept.empty()) {
        delete fixture->kept.back().data();
        fixture->kept.pop_back();
    }
    fixture->application.reset();
    fixture->scratch.reset();
    delete fixture;
    fixture = nullptr;
}

namespace {

Fixture& theFixture()
{
    if (!fixture) {
        fixture = new Fixture;
        static int argc = 3;
        static char name[] = "gqfuzz";
        static char platform[] = "-platform";
        static char offscreen[] = "offscreen";
        static char* argv[] = {name, platform, offscreen, nullptr};
        fixture->application = std::make_unique<Gq_Application>(argc, argv);
    }
    return *fixture;
}

} // namespace

Gq_Application& GqFuzz::application()
{
    return *theFixture().application;
}

QObject* GqFuzz::keepObject(QObject* object)
{
    theFixture().kept.emplace_back(object);
    return object;
}

QString GqFuzz::scratchFolder()
{
    Fixture& f = theFixture();
    if (!f.scratch)
        f.scratch = std::make_unique<QTemporaryDir>();
    return f.scratch->path();
}
