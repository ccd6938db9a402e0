#pragma once

// The section of the volume list a volume row joins; the volumes table names it.
enum class VolumeSection {
    storages, // "Storages"
    networkDisks, // "Network Disks"
    diskImages, // "Disk Images"
    externalDisks, // "External Disks"
    opticalDisks, // "Optical Disks"
};
