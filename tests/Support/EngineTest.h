#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Host/App.h"
#include "Engine/Scene/Template.h"
#include "Support/ProcessState.h"

#include <gtest/gtest.h>

/// A test with the engine started on an empty scene. It fails on any fault that it did not announce.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { EXPECT_EQ(Engine::Log::FaultCount() - m_faultsBefore, ExpectedFaults) << "faults"; }

    static Engine::Ref<Engine::Object> Spawn(std::string_view yaml, Engine::Ref<Engine::Object> parent = nullptr) {
        return Engine::Instantiate(Engine::ParseTemplate(yaml), parent);
    }

    void Step(int frames = 1) {
        while (frames-- > 0)
            App.Step(1.0f / Fps);
    }

    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * Fps))); }

private:
    ProcessState m_process;  // before the app, so that it outlives it

protected:
    Engine::App App;
    float Fps = 60;
    int ExpectedFaults = 0;

private:
    int m_faultsBefore = Engine::Log::FaultCount();
};
