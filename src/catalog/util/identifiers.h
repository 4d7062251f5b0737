/*
 * Gives one shared key to the code that writes a metadata value and the code that reads it. A
 * description is looked up by this text and created under it when missing. Since catalogs store
 * the text, a changed constant no longer finds values written under the old one, and the next
 * write starts a new description. The constants carry no data type: that comes from the table in
 * initialization.cpp or from the writing call, and the two have to agree.
 */
#pragma once

#include <string_view>

// The identifiers of metadata descriptions, as catalogs store them.

namespace kest_util::identifiers {

// Of tags.
inline constexpr std::string_view import_source_type = "lmg:ImportSourceType";
inline constexpr std::string_view import_source_name = "lmg:ImportSourceName";
inline constexpr std::string_view import_source_id = "lmg:ImportSourceId";
inline constexpr std::string_view import_source_path = "lmg:ImportSourcePath";
inline constexpr std::string_view tag_sort_name = "lmg:TagSortName";
inline constexpr std::string_view tag_color = "lmg:TagColor";
inline constexpr std::string_view tag_icon = "lmg:TagIcon";
// Written by set_tag_icon together with tag_icon and tag_icon_media_crop_rect, so the three
// describe one icon and should change together.
inline constexpr std::string_view tag_icon_media_id = "lmg:TagIconMediaId";
inline constexpr std::string_view tag_icon_media_crop_rect = "lmg:TagIconMediaCropRect";
// History tags get their creation time here, in UTC.
inline constexpr std::string_view tag_date = "lmg:TagDate";
inline constexpr std::string_view tag_notes = "lmg:TagNotes";
// A tag without a position can hold no_latitude here and no_longitude in tag_longitude, rather
// than lacking the values.
inline constexpr std::string_view tag_latitude = "lmg:TagLatitude";
inline constexpr std::string_view tag_longitude = "lmg:TagLongitude";
inline constexpr std::string_view tag_zoom = "lmg:TagZoom";
inline constexpr std::string_view printer_name = "lmg:PrinterName";
inline constexpr std::string_view email_recipients = "lmg:EmailRecipients";
// Shared by order and share history tags; the tag's type tells which of the two is meant.
inline constexpr std::string_view service_name = "lmg:ServiceName";
inline constexpr std::string_view project_name = "lmg:ProjectName";
inline constexpr std::string_view smart_collection_search_data = "lmg:SmartCollectionSearchData";
inline constexpr std::string_view smart_album_search_data = "lmg:SmartAlbumSearchData";

// Of albums that are synced or shared.
inline constexpr std::string_view tag_sync_status = "sync:TagSyncStatus";
inline constexpr std::string_view is_shared_album_public = "lmg:isSharedAlbumPublic";
inline constexpr std::string_view acl_public = "lmg:aclPublic";
inline constexpr std::string_view shared_album_email_to_send_info = "lmg:sharedAlbumEmailToSendInfo";
inline constexpr std::string_view shared_album_email_sent_to_info = "lmg:sharedAlbumEmailSentToInfo";
inline constexpr std::string_view album_template_id = "lmg:albumTemplateId";
inline constexpr std::string_view flat_album_template_id = "lmg:flatAlbumTemplateId";
inline constexpr std::string_view album_style_xml_path = "lmg:albumStyleXmlPath";
inline constexpr std::string_view shared_album_url_info = "lmg:sharedAlbumURLInfo";
inline constexpr std::string_view shared_album_permissions = "lmg:sharedAlbumPermissions";

// Of media.
inline constexpr std::string_view image_description = "tiff:ImageDescription";
inline constexpr std::string_view album_notes = "album:notes";
inline constexpr std::string_view rating = "xmp:Rating";
inline constexpr std::string_view file_size = "lmg:FileSize";
inline constexpr std::string_view file_size_original = "lmg:FileSizeOriginal";
inline constexpr std::string_view file_date = "lmg:FileDate";
inline constexpr std::string_view file_date_original = "lmg:FileDateOriginal";
inline constexpr std::string_view file_name_original = "lmg:FileNameOriginal";
// Belongs to a single medium; the catalog's own GUID is under catalog_guid.
inline constexpr std::string_view media_guid = "lmg:guid";
// A medium can have several values of this kind. create_or_load_metadata_description compares with
// this constant to decide that, and to tie the description to media.
inline constexpr std::string_view face_data = "lmg:FaceData";
inline constexpr std::string_view face_detector_version = "lmg::FaceDectectorVersion";
// Registered as an integer, while media_duration is a decimal, so the two cannot stand in for each
// other.
inline constexpr std::string_view duration = "xmpDM:Duration";
inline constexpr std::string_view related_sound_file = "exif:RelatedSoundFile";
inline constexpr std::string_view proxy_file = "lmg:ProxyFile";
inline constexpr std::string_view image_width = "tiff:ImageWidth";
inline constexpr std::string_view image_height = "tiff:ImageHeight";
// The position of a medium; that of a tag is under tag_longitude and tag_latitude.
inline constexpr std::string_view gps_longitude = "exif:GPSLongitude";
inline constexpr std::string_view gps_latitude = "exif:GPSLatitude";
inline constexpr std::string_view calendar_day_delegate = "lmg:CalendarDayDelegate";
inline constexpr std::string_view create_date = "xmp:CreateDate";
inline constexpr std::string_view make = "exif:Make";
inline constexpr std::string_view model = "exif:Model";
inline constexpr std::string_view exposure_time = "exif:ExposureTime";
inline constexpr std::string_view exposure_program = "exif:ExposureProgram";
inline constexpr std::string_view exposure_bias = "exif:ExposureBias";
inline constexpr std::string_view focal_length = "exif:FocalLength";
inline constexpr std::string_view iso_speed_ratings = "exif:ISOSpeedRatings";
inline constexpr std::string_view f_number = "exif:FNumber";
inline constexpr std::string_view flash = "exif:Flash";
inline constexpr std::string_view creator = "dc:creator";
inline constexpr std::string_view title = "dc:title";
inline constexpr std::string_view creation_media_count = "creation:MediaCount";
inline constexpr std::string_view last_vandrel_modified_time = "lmg:LastVandrelModifiedTime";
inline constexpr std::string_view frame_rate = "mvx:FrameRate";
inline constexpr std::string_view media_duration = "mvx:MediaDuration";
inline constexpr std::string_view media_format = "mvx:MediaFormat";
inline constexpr std::string_view resolution = "mvx:Resolution";

// Of the catalog itself.
inline constexpr std::string_view initialize_revision = "db:initialize_revision";
// Filled with a new GUID by create_standard_metadata_descriptions when it has no value, and left
// alone after that.
inline constexpr std::string_view catalog_guid = "db:guid";
// Allows several values, one for each noted day, where other catalog values are single.
inline constexpr std::string_view day_note = "db:day_note";
inline constexpr std::string_view converted_lm6_smart_albums = "db:converted lm6 Smart Albums";

}  // namespace kest_util::identifiers
