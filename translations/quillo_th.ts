<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>การเติมเงินยังไม่เสร็จ โปรดตรวจสอบว่าชำระเงินครบขั้นตอนแล้ว (หรือติดต่อฝ่ายบริการลูกค้า)</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>กำลังรอผลการเติมเงิน…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>เติมเงินสำเร็จ!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>การเติมเงินยังไม่เสร็จ โปรดตรวจสอบว่าชำระเงินครบขั้นตอนแล้ว (หรือติดต่อฝ่ายบริการลูกค้า)</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>เติมเครดิต</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>ยอดคงเหลือ %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>เลือกจำนวนเงิน</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>ขณะนี้ยังไม่มีจำนวนเงินให้เติม</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>ชำระเงินด้วย</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>โปรดเลือกจำนวนเงินก่อน</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>ขณะนี้ยังไม่มีช่องทางชำระเงิน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>คอลเลกชัน</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>รถเข็น</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>นำรายการที่เลือกออกจากรถเข็น</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>ติดตั้งแล้ว</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>พร้อมติดตั้ง</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>เกมอื่นในอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>ติดตั้งรายการที่เลือก</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>ถอนการติดตั้งรายการที่เลือก</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>ลบไฟล์ของเกมอื่น</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>เชื่อมต่อร้านค้าไม่ได้ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>คุณยังไม่มีเกม</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>รถเข็นของคุณว่างอยู่</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>เติมเครดิต</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>นำออกจากรถเข็นแล้ว</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>การซื้อไม่สำเร็จ</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>ใช้พื้นที่: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>เลือกแล้ว %1 รายการ</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>ประเทศ</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>ซ่อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>เล่นเวอร์ชันเต็มได้</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>กำลังโหลด</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>ยอดคงเหลือ %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>เมนู</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>กำลังโหลดหน้าแรกของร้านค้า</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>ลืมรหัสผ่าน?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>ข้อกำหนด</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>ข่าวสาร</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>คำค้นหา</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>เชื่อมต่อร้านค้าไม่ได้ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>ไม่พบข่าวสารที่ตรงกับคำค้นหานี้</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>ค้นหาข่าวสารของร้านค้า</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>News</source>
        <translation>ข่าวสาร</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>รถเข็น</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>ขั้นต่ำ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ยอดคงเหลือ</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>ยอดสนับสนุนของคุณ</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>คงเหลือหลังชำระ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>ชำระเงิน</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>เติมเครดิต</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>นักอ่าน</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>คัดลอกรหัสผู้ใช้</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>ยอดคงเหลือ %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>เติมเครดิต</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>ประวัติการเติมเงิน</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>คัดลอก UUID ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>รีเซ็ตรหัสผ่าน</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>กรอกอีเมลของบัญชีคุณ เราจะส่งลิงก์สำหรับตั้งรหัสผ่านใหม่ไปให้</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>เชื่อมต่อร้านค้าไม่ได้ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>ไม่มีเว็บเบราว์เซอร์ที่เปิดหน้านี้ได้</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>เลือกแล้ว</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>ค้นหา %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>ใส่รถเข็น</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>อยู่ในรถเข็นแล้ว</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>นำออกจากรถเข็น</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>เล่นเดโม</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>คำค้นหา</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>เชื่อมต่อร้านค้าไม่ได้ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>ไม่พบเกมที่ตรงกับคำค้นหานี้</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>พิมพ์คำค้นหาแล้วกด Enter</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>เวอร์ชันเต็ม</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>ไม่ทราบชื่อเรื่อง</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>ยังไม่มีอะไรที่นี่</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>มีบัญชีที่ใช้อีเมลนี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>พิมพ์รหัสผ่านอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>พื้นที่เพียงพอ</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>พื้นที่เต็ม</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>เล่นเวอร์ชันทดลอง</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>ทดลองเล่น</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>นำออกจากรายการที่อยากได้</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>เพิ่มในรายการที่อยากได้</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>นำออกจากรถเข็น</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>ใส่รถเข็น</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>ซื้อในราคา %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>แก้ไขความคิดเห็น</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>แสดงความคิดเห็น</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>ถูกใจ</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>ไม่ถูกใจ</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>เปิดไฟล์เกมไม่ได้ โปรดดาวน์โหลดอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>ราคา</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>ยอดคงเหลือของคุณ</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>ค่าใช้จ่าย</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>หลังซื้อ</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>เติมเครดิต</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>ความคิดเห็นของคุณ</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>แสดงความคิดเห็น</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>ถูกใจ</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>ไม่ถูกใจ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>ภาพหน้าจอ</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>คะแนน %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>ภาษา: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>ยังไม่มีความคิดเห็น</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 และภาษาอื่นอีก %2 ภาษา</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>โปรดกดถูกใจหรือไม่ถูกใจ</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>ส่งความคิดเห็นแล้ว</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>ซื้อไม่ได้ เกมนี้อยู่ในคอลเลกชันแล้ว</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>เพิ่มลงรถเข็นแล้ว</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>นำออกจากรถเข็นแล้ว</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>ซื้อสำเร็จ</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>เพิ่มลงรายการที่อยากได้แล้ว</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>นำออกจากรายการที่อยากได้แล้ว</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>กำลังเปิด %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>ไม่ทราบผู้แต่ง</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>ไม่ทราบบริษัท</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>เติมเครดิต</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>ยอดคงเหลือ %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>เติม %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>เลือกจำนวนเงิน</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>ขณะนี้ยังไม่มีจำนวนเงินให้เติม</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>เครดิต ราคา</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>ชำระเงินด้วย</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>โปรดเลือกจำนวนเงินก่อน</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>ขณะนี้ยังไม่มีช่องทางชำระเงิน</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>หยุดรอ</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>รูปโปรไฟล์ของคุณ</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>ยังไม่มีเกม เกมที่คุณซื้อจะแสดงที่นี่</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>ลบเกมที่ดาวน์โหลดไว้ออกจากอุปกรณ์นี้ไหม?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>เก็บไว้</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>ยังไม่มีเกม</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>ร้านค้า</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>เกมของฉัน</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>ลืมรหัสผ่าน?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>ข้อกำหนด</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>คัดลอกรหัสของฉัน</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>เติมเครดิต</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>ประวัติการเติมเงิน</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>คัดลอก UUID ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>รีเซ็ตรหัสผ่าน</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>ส่งอีเมลรีเซ็ต</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>พื้นที่จัดเก็บ</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>เป็นเจ้าของแล้ว</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>ทดลองเล่น</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>เล่นเวอร์ชันทดลอง</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>สนับสนุนอีกครั้ง</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>สนับสนุน</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>ผู้เขียน</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>ผู้จัดจำหน่าย</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>วันวางจำหน่าย</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>ยอดคงเหลือไม่พอสำหรับราคา %1 โปรดเติมเครดิตก่อน</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>โปรดกรอกจำนวนเงินเป็นตัวเลข</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>จำนวนเงินต่ำกว่าราคา %1</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>จำนวนเงินมากกว่ายอดคงเหลือของคุณ</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>โปรดกรอกจำนวนเต็ม ไม่มีทศนิยม</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>คำสั่งซื้อไม่ได้รับการยอมรับ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>ผู้เขียนร่วม</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*คุณสนับสนุนหรือซื้อผลงานนี้แล้ว เล่นเวอร์ชันเต็มได้ หากต้องการสนับสนุนอีกครั้ง กดปุ่มสนับสนุนอีกครั้งเพื่อให้กำลังใจผู้เขียน</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*สนับสนุนหรือซื้อผลงานนี้เพื่อเล่นเวอร์ชันเต็ม</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>เล่นเวอร์ชันเต็ม</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>ดาวน์โหลดเวอร์ชันเต็ม</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>เล่นเวอร์ชันทดลอง</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>ดาวน์โหลดเวอร์ชันทดลอง</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>ไม่มีภาษาที่รองรับ!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 และอีก %2 ภาษา</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>ไม่ทราบชื่อเรื่อง</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>ไม่มีคำแนะนำเรื่อง</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>การชำระเงิน</translation>
    </message>
</context>
</TS>
