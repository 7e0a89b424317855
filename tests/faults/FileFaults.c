// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded with LD_PRELOAD into a program under test: file operations in one
// folder fail as a refused permission, a read-only file system or a full disk
// would, whoever runs the test (root passes permission checks, and mounting a
// small file system needs privileges).
//
//   KERBLOOM_FAULT_FOLDER  the folder, as the program names its files
//   KERBLOOM_FAULT         EACCES or EROFS: nothing can be created there
//                          (open for writing, mkdir, mkdtemp);
//                          ENOSPC: files are created, every write fails.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

static int faultCode(void)
{
    const char* name = getenv("KERBLOOM_FAULT");
    if (name == NULL)
        return 0;
    if (strcmp(name, "EACCES") == 0)
        return EACCES;
    if (strcmp(name, "EROFS") == 0)
        return EROFS;
    if (strcmp(name, "ENOSPC") == 0)
        return ENOSPC;
    return 0;
}

static int inFolder(const char* path)
{
    const char* folder = getenv("KERBLOOM_FAULT_FOLDER");
    const size_t length = folder == NULL ? 0 : strlen(folder);
    return length > 0 && path != NULL && strncmp(path, folder, length) == 0 && path[length] == '/';
}

// EACCES or EROFS when creating path must fail, else 0.
static int creationFault(const char* path)
{
    const int code = faultCode();
    return (code == EACCES || code == EROFS) && inFolder(path) ? code : 0;
}

static int modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, int) : 0;
}

static int openFault(const char* path, int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT)) ? creationFault(path) : 0;
}

#define OPEN_WRAPPER(name)                                                                                             \
    int name(const char* path, int flags, ...)                                                                         \
    {                                                                                                                  \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const int mode = modeOf(flags, args);                                                                          \
        va_end(args);                                                                                                  \
        const int fault = openFault(path, flags);                                                                      \
        if (fault != 0) {                                                                                              \
            errno = fault;                                                                                             \
            return -1;                                                                                                 \
        }                                                                                                              \
        int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, #name);                  \
        return real(path, flags, mode);                                                                                \
    }

OPEN_WRAPPER(open)
OPEN_WRAPPER(open64)

int mkdir(const char* path, mode_t mode)
{
    const int fault = creationFault(path);
    if (fault != 0) {
        errno = fault;
        return -1;
    }
    int (*real)(const char*, mode_t) = (int (*)(const char*, mode_t))dlsym(RTLD_NEXT, "mkdir");
    return real(path, mode);
}

char* mkdtemp(char* pattern)
{
    const int fault = creationFault(pattern);
    if (fault != 0) {
        errno = fault;
        return NULL;
    }
    char* (*real)(char*) = (char* (*)(char*))dlsym(RTLD_NEXT, "mkdtemp");
    return real(pattern);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    if (faultCode() == ENOSPC) {
        char link[64];
        char path[4096];
        snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t length = readlink(link, path, sizeof path - 1);
        if (length > 0) {
            path[length] = '\0';
            if (inFolder(path)) {
                errno = ENOSPC;
                return -1;
            }
        }
    }
    ssize_t (*real)(int, const void*, size_t) = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    return real(fd, buffer, count);
}
