// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageSaver.h"

#include "support/DataStream.h"
#include "support/Error.h"

namespace tovi {

DataWriteStream& ImageSaver::stream()
{
    if (!stream_.isOpen())
        throw StreamError(StreamError::NotOpen);
    return stream_;
}

} // namespace tovi
