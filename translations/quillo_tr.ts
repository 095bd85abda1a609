<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>Yükleme tamamlanmadı. Ödemeyi bitirdiğinizden emin olun (ya da destek ekibine yazın).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>Yükleme sonucu bekleniyor…</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>Yükleme başarılı!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>Yükleme tamamlanmadı. Ödemeyi bitirdiğinizden emin olun (ya da destek ekibine yazın).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Bakiye: %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Tutar seçin</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Şu anda yüklenebilecek bir tutar yok.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Ödeme yöntemi</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Önce bir tutar seçin.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Şu anda kullanılabilir bir ödeme yöntemi yok.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>Koleksiyon</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Sepet</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Seçilenleri sepetten çıkar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklendi</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Yüklemeye hazır</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Bu cihazdaki diğer oyunlar</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Seçilenleri yükle</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Seçilenleri kaldır</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Diğer oyunların dosyalarını sil</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Mağazaya ulaşılamıyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>Henüz oyununuz yok.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Sepetiniz boş.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Satın al</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Sepetten çıkarıldı.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>Satın alma tamamlanmadı.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1 seçildi</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Şifreyi göster</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Tam sürüm oynanabilir</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Satın al</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Bakiye: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>Mağaza ana sayfası yükleniyor.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>Şifrenizi mi unuttunuz?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Koşullar</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>Haberler</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Anahtar kelimeler</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Mağazaya ulaşılamıyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>Bu kelimelerle eşleşen haber yok.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Mağaza haberlerinde arayın.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Haberler</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Sepet</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>En az</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Desteğiniz</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Sonra kalan</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Öde</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Okur</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Kullanıcı kimliğini kopyala</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Bakiye: %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Takma ad</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Şifreyi değiştir</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Yükleme geçmişi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Kaydedildi.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID panoya kopyalandı.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Şifreyi sıfırla</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Hesabınızın e-posta adresini yazın. Yeni bir şifre belirlemeniz için size bir bağlantı göndereceğiz.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Mağazaya ulaşılamıyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>Bu sayfayı açabilecek bir web tarayıcısı bulunamadı.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Seçildi</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>&quot;%1&quot; için ara</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Sepete ekle</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>Sepette</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Sepetten çıkar</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Demoyu oyna</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Anahtar kelimeler</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Mağazaya ulaşılamıyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>Bu kelimelerle eşleşen oyun yok.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Birkaç kelime yazıp Enter tuşuna basın.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Tam sürüm</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Bilinmeyen başlık</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Burada henüz bir şey yok.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>Bu e-posta adresiyle bir hesap zaten var.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Şifreyi tekrar yazın</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Yeterli alan</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Alan dolu</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Demoyu oyna</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>İstek listesinden çıkar</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>İstek listesine ekle</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Sepetten çıkar</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Sepete ekle</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>%1 karşılığında satın al</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Yorumunu düzenle</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Yorum yap</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>Beğen</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Beğenme</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>Oyun dosyası açılamıyor. Yeniden indirin.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Bakiyeniz</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>Satın alma sonrası</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Satın al</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Yorumunuz</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Yorum yap</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>Beğen</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Beğenme</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Puan: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Diller: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Yorumlar</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Henüz yorum yok.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 ve %2 dil daha</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Lütfen beğen ya da beğenme seçin.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Yorum gönderildi.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>Satın alınamadı, oyun zaten koleksiyonunuzda.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Sepete eklendi.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Sepetten çıkarıldı.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Satın alındı.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>İstek listesine eklendi.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>İstek listesinden çıkarıldı.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>%1 başlatılıyor</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Bilinmeyen yazar</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Bilinmeyen şirket</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Bakiye: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>%1 yükler</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Tutar seçin</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Şu anda yüklenebilecek bir tutar yok.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>kredi, fiyatı</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Ödeme yöntemi</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Önce bir tutar seçin.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Şu anda kullanılabilir bir ödeme yöntemi yok.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Beklemeyi bırak</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Profil fotoğrafınız</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>Henüz oyun yok: satın aldığınız oyunlar burada listelenir.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>İndirilen oyun bu cihazdan silinsin mi?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Sakla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>Henüz oyun yok</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Mağaza</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>Oyunlarım</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Şifrenizi mi unuttunuz?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Koşullar</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Kimliğimi kopyala</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Bakiye yükle</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Yükleme geçmişi</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID panoya kopyalandı.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Şifreyi sıfırla</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Sıfırlama e-postası gönder</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Şifre (tekrar)</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Sahipsiniz</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Demoyu oyna</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Yeniden destekle</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Destekle</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Yazar</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Yayıncı</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Çıkış tarihi</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>Bakiyeniz %1 fiyatın altında: önce bakiye yükleyin.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Tutarı rakamla girin.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>Tutar, %1 fiyatın altında.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>Tutar bakiyenizden fazla.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Küsuratsız, tam bir tutar girin.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>Sipariş kabul edilmedi.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Ortak yazar</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*Bu eseri desteklediniz ya da satın aldınız, tam sürümü oynayabilirsiniz. Yazarı yeniden desteklemek için tekrar bağış düğmesini kullanın.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Tam sürümü oynamak için bu eseri destekleyin ya da satın alın.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Tam sürümü oyna</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Tam sürümü indir</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Demoyu oyna</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Demoyu indir</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>Kullanılabilir dil yok!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 ve %2 dil daha</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Bilinmeyen başlık</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>Tanıtım yok</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
</context>
</TS>
