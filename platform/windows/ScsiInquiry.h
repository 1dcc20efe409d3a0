#pragma once

#include <QByteArray>

#include <windows.h>

#include <ntddscsi.h>

// The standard SCSI INQUIRY sent through the storage pass-through interface: the request and
// the data buffer it fills, laid out as one block for DeviceIoControl.
struct InquiryRequest
{
    SCSI_PASS_THROUGH_DIRECT header;
    ULONG filler;
    UCHAR sense[32];
    // More than the 96 bytes asked for: some devices deliver beyond the allocation length.
    alignas(8) UCHAR data[132];
};

// A request ready to send: INQUIRY, standard data, allocation length 96, data from the device.
void prepareInquiry(InquiryRequest &request);

// The answer in a request that went through: the data as far as the device delivered it, at
// least the 36 bytes of the standard fields (bytes it did not deliver are zero).
QByteArray inquiryAnswer(const InquiryRequest &request);
