<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>Nạp tiền chưa hoàn tất. Hãy kiểm tra bạn đã thanh toán xong (hoặc liên hệ bộ phận hỗ trợ).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>Đang chờ kết quả nạp tiền…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>Nạp tiền thành công!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>Nạp tiền chưa hoàn tất. Hãy kiểm tra bạn đã thanh toán xong (hoặc liên hệ bộ phận hỗ trợ).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Số dư: %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Chọn số tiền</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Hiện chưa có mức nạp nào.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Thanh toán bằng</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Hãy chọn số tiền trước.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Hiện chưa có phương thức thanh toán nào.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>Bộ sưu tập</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Giỏ hàng</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Xóa mục đã chọn khỏi giỏ hàng</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Đã cài đặt</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Sẵn sàng cài đặt</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Trò chơi khác trên thiết bị này</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Cài đặt mục đã chọn</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Gỡ cài đặt mục đã chọn</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Xóa tệp của trò chơi khác</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Không kết nối được cửa hàng. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>Bạn chưa có trò chơi nào.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Giỏ hàng của bạn đang trống.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Mua</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Đã xóa khỏi giỏ hàng.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>Giao dịch mua chưa hoàn tất.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>Dung lượng: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>Đã chọn %1</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>Quốc gia</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Ẩn mật khẩu</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Hiện mật khẩu</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Có thể chơi bản đầy đủ</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Mua</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Đang tải</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Số dư: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>Trang chủ cửa hàng đang được tải.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Điều khoản</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>Tin tức</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Từ khóa</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Không kết nối được cửa hàng. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>Không có tin tức nào khớp với các từ này.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Tìm trong tin tức của cửa hàng.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Tin tức</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Giỏ hàng</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Tối thiểu</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Số dư</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Khoản ủng hộ</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Còn lại</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Thanh toán</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Độc giả</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Sao chép ID người dùng</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Số dư: %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Biệt danh</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Lịch sử nạp tiền</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Đã lưu.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>Đã sao chép UUID vào bộ nhớ tạm.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Nhập địa chỉ email của tài khoản. Chúng tôi sẽ gửi cho bạn một liên kết để đặt mật khẩu mới.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Không thể kết nối tới cửa hàng. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>Không có trình duyệt nào mở được trang này.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Tìm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Thêm vào giỏ</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>Đã có trong giỏ</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Xóa khỏi giỏ hàng</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Chơi bản dùng thử</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Từ khóa</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Không kết nối được cửa hàng. Vui lòng thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>Không có trò chơi nào khớp với các từ này.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Nhập vài từ rồi nhấn Enter.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Bản đầy đủ</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Không rõ tiêu đề</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Chưa có gì ở đây.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>Đã có tài khoản dùng địa chỉ email này.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Đủ dung lượng</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Hết dung lượng</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Chơi bản dùng thử</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Dùng thử</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>Xóa khỏi danh sách mong muốn</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>Thêm vào danh sách mong muốn</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Xóa khỏi giỏ hàng</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Thêm vào giỏ</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Mua với giá %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Sửa bình luận của bạn</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Viết bình luận</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>Thích</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Không thích</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>Không mở được tệp trò chơi. Hãy tải xuống lại.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Giá</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Số dư của bạn</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Chi phí</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>Sau khi mua</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Mua</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Bình luận của bạn</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Viết bình luận</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>Thích</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Không thích</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Bình luận</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Đánh giá: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Ngôn ngữ: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bình luận</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Chưa có bình luận nào.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 và %2 ngôn ngữ khác</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Hãy chọn thích hoặc không thích.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Đã gửi bình luận.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>Không thể mua, trò chơi đã có trong bộ sưu tập.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Đã thêm vào giỏ hàng.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Đã xóa khỏi giỏ hàng.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Mua thành công.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>Đã thêm vào danh sách mong muốn.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>Đã xóa khỏi danh sách mong muốn.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>Đang mở %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Không rõ tác giả</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Không rõ công ty</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Số dư: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Nạp %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Chọn số tiền</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Hiện chưa có mức nạp nào.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>tín dụng với giá</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Thanh toán bằng</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Hãy chọn số tiền trước.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Hiện chưa có phương thức thanh toán nào.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Thôi chờ</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Ảnh đại diện</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>Chưa có trò chơi: các trò chơi bạn mua sẽ hiện ở đây.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>Xóa trò chơi đã tải khỏi thiết bị này?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Giữ lại</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>Chưa có trò chơi</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Cửa hàng</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>Trò chơi của tôi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Điều khoản</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Sao chép ID của tôi</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Lịch sử nạp tiền</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>Đã sao chép UUID vào bộ nhớ tạm.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Gửi email đặt lại</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Bộ nhớ</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Đã sở hữu</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Dùng thử</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Chơi bản dùng thử</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Ủng hộ lần nữa</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Ủng hộ</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tác giả</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Nhà phát hành</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Ngày phát hành</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>Số dư của bạn thấp hơn giá %1: hãy nạp tiền trước.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Hãy nhập số tiền bằng chữ số.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>Số tiền thấp hơn giá %1.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>Số tiền vượt quá số dư của bạn.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Hãy nhập số tiền chẵn, không có phần lẻ.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>Đơn hàng không được chấp nhận.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Đồng tác giả</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*Bạn đã ủng hộ hoặc mua tác phẩm này và có thể chơi bản đầy đủ. Muốn ủng hộ tác giả thêm, hãy dùng nút ủng hộ lần nữa.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Ủng hộ hoặc mua tác phẩm này để chơi bản đầy đủ.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Chơi bản đầy đủ</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Tải bản đầy đủ</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Chơi bản dùng thử</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Tải bản dùng thử</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>Không có ngôn ngữ nào!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 và %2 ngôn ngữ khác</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Không rõ tiêu đề</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>Chưa có phần giới thiệu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Thanh toán</translation>
    </message>
</context>
</TS>
