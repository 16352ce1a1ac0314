/*
 * Runs nginx in the foreground on a free loopback port, with its configuration, content and access
 * log in a temporary folder. The constructor reads the server's messages until it has started, and
 * tries again with another port if it exits first.
 */
#include "Support/Nginx.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Support/TestServer.h"

namespace {

// Doubled braces are literal to fmt, and the single pair takes the port. Without daemon and master
// there is one process, the one that Process signals and waits for.
constexpr const char* kConfig = R"(
daemon off;
master_process off;
pid nginx.pid;
error_log stderr notice;
events {{}}
http {{
    log_format short '$request_uri $status $body_bytes_sent';
    access_log access.log short;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{};
        root www;
    }}
}}
)";
constexpr int kAttempts = 3;  // another process may take the port first

}  // namespace

Nginx::Nginx() {
    std::string complaints;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_port = TestServer::FreePort();
        const std::string config = m_folder.Write("nginx.conf", fmt::format(kConfig, m_port));
        m_process.emplace(
            std::vector<std::string>{"/usr/sbin/nginx", "-p", m_folder.Path(), "-e", "stderr", "-c", config},
            std::vector<std::string>{}, true);
        // It introduces itself once its port is open.
        while (const auto line = m_process->ReadLine()) {
            // If nginx exits instead, ReadLine runs dry and the next attempt begins.
            if (line->find("[notice]") != line->npos)
                return;
            complaints += *line + "\n";
        }
    }
    throw Engine::Failure("nginx does not start: {}", complaints);
}

std::string Nginx::Url() const {
    return fmt::format("http://127.0.0.1:{}", m_port);
}

std::vector<std::string> Nginx::StopAndReadLog() {
    // Kill also waits for the exit, so the log is read only after nginx has finished with it.
    m_process->Kill(SIGTERM);
    return Engine::Split(Engine::Trim(Engine::Files::Read(m_folder / "access.log").value_or("")), '\n');
}
