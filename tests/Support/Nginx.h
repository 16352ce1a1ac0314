#pragma once

#include "Support/Process.h"
#include "Support/TempFolder.h"

/// A real static web server on loopback, for as long as this object lives.
class Nginx {
public:
    /// Returns once it answers.
    Nginx();

    std::string Url() const;
    /// Puts a file at that path below the address.
    void Publish(const std::string& path, std::string_view bytes) const { m_folder.Write("www/" + path, bytes); }
    /// Stops it, and gives a line for each request that it served: "/path status bytes-sent".
    std::vector<std::string> StopAndReadLog();

private:
    TempFolder m_folder;
    int m_port = 0;
    std::optional<Process> m_process;
};
