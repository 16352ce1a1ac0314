/*
 * Runs work on a few threads and hands the results to whoever calls Deliver. Start queues a job, a
 * worker runs it and marks it finished, and Deliver collects the callbacks of finished jobs
 * together with posted actions and calls them. One mutex guards the queue, the jobs and the inbox,
 * and it is released while work or callbacks run, so both may post or start more.
 */
#include "Engine/Core/Jobs.h"

#include "Engine/Core/Signal.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine::Jobs {
namespace {

/// A few threads, started as they are needed, and the main thread's inbox.
class Pool {
public:
    ~Pool() { Shutdown(); }

    void Post(Callback<> action) {
        const std::lock_guard lock(m_mutex);
        m_inbox.push_back(std::move(action));
    }

    void Start(std::function<void()> work, Callback<> done) {
        const std::lock_guard lock(m_mutex);
        // The job is held twice: the queue hands it to a worker, while `m_jobs` keeps it alive and
        // in starting order.
        m_queue.push_back(m_jobs.emplace_back(std::make_shared<Job>(Job{std::move(work), std::move(done)})));
        // A thread is added only when unfinished jobs outnumber the threads: the first job starts
        // one, and a second starts another only if the first is still unfinished.
        if (++m_unfinished > m_workers.size() && m_workers.size() < kMostWorkers)
            m_workers.emplace_back([this](std::stop_token stop) { Work(stop); });
        // Idle workers and WaitForWorkers share this condition, so waking just one thread could
        // wake the wrong one.
        m_changed.notify_all();
    }

    /// Results come in the order the work was started, so that it does not matter which thread was faster.
    std::vector<Callback<>> TakeInbox() {
        // Declared before the lock, so the finished jobs are destroyed after it is released; what
        // they captured may then post without a deadlock.
        std::vector<std::shared_ptr<Job>> finished;
        const std::lock_guard lock(m_mutex);
        for (std::shared_ptr<Job>& job : m_jobs) {
            if (job->Finished)
                m_inbox.push_back(std::move(finished.emplace_back(std::move(job))->Done));
        }
        std::erase(m_jobs, nullptr);
        return std::exchange(m_inbox, {});
    }

    void WaitForWorkers() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_unfinished == 0; });
    }

    void Shutdown() {
        std::unique_lock lock(m_mutex);
        m_queue.clear();
        lock.unlock();
        // Destroying the threads asks them to stop and joins them. A worker needs the mutex to
        // finish its job, hence the unlock before this; the emptied queue keeps it from taking
        // another.
        m_workers.clear();
        m_jobs.clear();
        m_inbox.clear();
        m_unfinished = 0;
    }

private:
    static constexpr std::size_t kMostWorkers = 3;

    struct Job {
        std::function<void()> Work;
        Callback<> Done;
        bool Finished = false;
    };

    void Work(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        while (m_changed.wait(lock, stop, [this] { return !m_queue.empty(); })) {
            // The reference outlives the pop because `m_jobs` still owns the job until `Finished`
            // is set, which happens under the lock.
            Job& job = *m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            bool succeeded = false;
            Guard([&] {
                job.Work();
                succeeded = true;
            });
            lock.lock();
            if (!succeeded)
                job.Done = nullptr;
            job.Finished = true;
            --m_unfinished;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<Callback<>> m_inbox;
    std::vector<std::shared_ptr<Job>> m_jobs;  // until delivered, so that what they captured dies on the main thread
    std::deque<std::shared_ptr<Job>> m_queue;
    std::size_t m_unfinished = 0;
    std::vector<std::jthread> m_workers;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Post(Owner owner, std::function<void()> action) {
    ThePool().Post({std::move(owner), std::move(action)});
}

void Start(Owner owner, std::function<void()> work, std::function<void()> done) {
    ThePool().Start(std::move(work), {std::move(owner), std::move(done)});
}

void Deliver() {
    for (const Callback<>& action : ThePool().TakeInbox())
        action();
}

void WaitForWorkers() {
    ThePool().WaitForWorkers();
}

void Shutdown() {
    ThePool().Shutdown();
}

}  // namespace Engine::Jobs
