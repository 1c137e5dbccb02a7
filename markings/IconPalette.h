#pragma once

// The icon palette's 96 slots, kept in Icon Tags.dat: each names a picture of Images/ and a caption.
void ReadIconTags();
void ReassignIconTags();
void SaveIconTags();
