#include "tests/support/sandbox.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/mount.h>
#include <system_error>

TempDirectory::TempDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "pellun-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    m_path = name;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

SmallDisk::SmallDisk(std::size_t bytes)
    : m_mounted(mount("pellun-test", m_folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                      ("size=" + std::to_string(bytes)).c_str()) == 0) {}

SmallDisk::~SmallDisk() {
    if (m_mounted) umount2(m_folder.Path().c_str(), MNT_DETACH);
}

Sandbox::Sandbox() {
    setenv("XDG_CONFIG_HOME", m_settings.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", m_settings.Path().c_str(), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    std::filesystem::current_path(m_work.Path());
}
