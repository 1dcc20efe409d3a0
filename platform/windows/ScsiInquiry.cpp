/*
 * Fills an INQUIRY request for the caller to send, then copies the answer out of the same block.
 */
#include "platform/windows/ScsiInquiry.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr UCHAR inquiryCommand = 0x12;
constexpr UCHAR allocationLength = 96;
constexpr int standardLength = 36;

} // namespace

void prepareInquiry(InquiryRequest &request)
{
    std::memset(&request, 0, sizeof request);
    SCSI_PASS_THROUGH_DIRECT &header = request.header;
    header.Length = sizeof header;
    header.CdbLength = 6;
    header.SenseInfoLength = 24;
    header.DataIn = SCSI_IOCTL_DATA_IN;
    header.DataTransferLength = sizeof request.data;
    header.TimeOutValue = 120;
    header.DataBuffer = request.data;
    // Counted from the start of the block, so header and sense must stay together in one
    // InquiryRequest.
    header.SenseInfoOffset = offsetof(InquiryRequest, sense);
    header.Cdb[0] = inquiryCommand;
    header.Cdb[4] = allocationLength;
}

QByteArray inquiryAnswer(const InquiryRequest &request)
{
    // After the call this field holds the count transferred, no longer the 132 requested: 20 gives
    // 36 bytes, the last 16 still zero from prepareInquiry.
    const int delivered =
        int(std::min<ULONG>(request.header.DataTransferLength, sizeof request.data));
    return QByteArray(reinterpret_cast<const char *>(request.data),
                      std::max(delivered, standardLength));
}
