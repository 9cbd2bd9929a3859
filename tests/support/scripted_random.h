#pragma once

#include "forms/random.h"

#include <QList>

// A generator that hands out the values a test scripts, in order, and counts
// the reseeds; while it lives it is the one in force.
class ScriptedRandom final : public forms::RandomSource
{
public:
    explicit ScriptedRandom(QList<float> values = {}) : m_values(std::move(values))
    {
        m_previous = forms::setRandomSource(this);
    }
    ~ScriptedRandom() override { forms::setRandomSource(m_previous); }

    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;

    void script(const QList<float> &values) { m_values.append(values); }

    void reseed() override { ++reseeds; }
    float next() override
    {
        ++taken;
        return m_values.isEmpty() ? 0.0f : m_values.takeFirst();
    }

    int reseeds = 0;
    int taken = 0;

private:
    QList<float> m_values;
    forms::RandomSource *m_previous = nullptr;
};
