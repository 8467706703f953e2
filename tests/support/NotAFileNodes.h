#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <vector>

// What stands at a path, as lstat sees it: a node that stays as it was keeps all of it.
struct NodeIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    // The device a device node stands for.
    dev_t stands = 0;

    bool operator==(const NodeIdentity&) const = default;
};

inline void PrintTo(const NodeIdentity& node, std::ostream* out)
{
    *out << "inode " << node.inode << " mode " << std::oct << node.mode << " standing for "
         << std::dec << major(node.stands) << ":" << minor(node.stands);
}

inline std::optional<NodeIdentity> IdentityOf(const std::filesystem::path& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return NodeIdentity{info.st_dev, info.st_ino, info.st_mode, info.st_rdev};
}

// Something that no file written at its name may replace.
struct NotAFileNode
{
    // Its name in a test's name.
    const char* name;
    // What it is, or what the link leads to, as a refusal names it.
    const char* kind;
    // Puts it at the path. For a link, the device it leads to is made at the path with ".device"
    // added. An empty text when planted, else why not: making a device needs the superuser.
    std::function<std::string(const std::filesystem::path& at)> plant;
    bool isLink = false;
};

inline void PrintTo(const NotAFileNode& node, std::ostream* out)
{
    *out << node.name;
}

// A device node standing for the null device; why not, when it could not be made.
inline std::string MakeNullDevice(const std::filesystem::path& at)
{
    if (::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return {};
    return std::string("making a device node needs the superuser (mknod: ") + std::strerror(errno) +
           ")";
}

// A device, a named pipe, a socket, a folder and a symbolic link to a device.
inline std::vector<NotAFileNode> NotAFileNodes()
{
    namespace fs = std::filesystem;
    const auto made = [](int result) { return result == 0 ? std::string() : std::strerror(errno); };
    return {
        {"Device", "a device", &MakeNullDevice},
        {"NamedPipe", "a named pipe",
         [made](const fs::path& at) { return made(::mkfifo(at.c_str(), 0600)); }},
        {"Socket", "a socket",
         [made](const fs::path& at) { return made(::mknod(at.c_str(), S_IFSOCK | 0600, 0)); }},
        {"Folder", "a folder",
         [made](const fs::path& at) { return made(::mkdir(at.c_str(), 0700)); }},
        {"LinkToADevice", "a device",
         [made](const fs::path& at)
         {
             const fs::path device = at.string() + ".device";
             const std::string refusal = MakeNullDevice(device);
             return refusal.empty() ? made(::symlink(device.c_str(), at.c_str())) : refusal;
         },
         /*isLink=*/true},
    };
}

inline std::string NotAFileNodeName(const ::testing::TestParamInfo<NotAFileNode>& info)
{
    return info.param.name;
}
