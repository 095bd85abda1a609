<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>充值未完成，請確認已完成支付流程 (或洽詢客服)！</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>等待充值結果...</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>充值成功！</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>充值未完成，請確認已完成支付流程 (或洽詢客服)!</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>餘額 %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>選擇儲值金額</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>目前沒有可選的儲值金額。</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>請先選擇儲值金額。</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>目前沒有可用的付款方式。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>上一張</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一張</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>購物車</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>從購物車移除所選項目</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>可安裝</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>此裝置上的其他遊戲</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>安裝所選項目</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>解除安裝所選項目</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>移除其他遊戲的檔案</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>目前無法連上商店，請稍後再試。</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>你還沒有遊戲。</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>購物車是空的。</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>已從購物車刪除</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>購買未完成。</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>佔用：%1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>已選 %1 樣商品</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>國家或地區</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>隱藏密碼</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>可遊玩正式版</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始遊玩</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>餘額 %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>商店首頁載入中。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>稍後再說</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>服務條款</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>目前無法連上商店，請稍後再試。</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>沒有符合這些字詞的消息。</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>搜尋商店的消息。</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>News</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>購物車</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最低金額</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>餘額</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>你的贊助</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>贊助後餘額</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>付款</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>讀者</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>複製使用者 ID</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>餘額 %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>暱稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>儲值紀錄</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID 已複製到剪貼簿。</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>重設密碼</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>輸入你帳號的電子郵件地址，我們會寄給你設定新密碼的連結。</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>無法連線到商店，請稍後再試。</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>沒有可開啟此頁面的瀏覽器。</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>搜尋 %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始遊玩</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>加入購物車</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>已在購物車</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>從購物車移除</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>試玩</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>目前無法連上商店，請稍後再試。</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>沒有符合這些字詞的遊戲。</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>輸入幾個字詞，再按 Enter。</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>未知標題</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始遊玩</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>這裡還沒有內容。</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>此電子郵件地址已註冊帳號。</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>再次輸入密碼</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>空間充足</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>空間已滿</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>遊玩試玩版</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>試玩版</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>從願望清單移除</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>加入願望清單</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>從購物車移除</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>加入購物車</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>以 %1 購買</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始遊玩</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>修改你的評論</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>留下評論</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>按讚</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>倒讚</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>無法開啟遊戲檔案，請重新下載。</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>你的餘額</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>花費</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>購買後餘額</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>你的評論</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>留下評論</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>按讚</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>倒讚</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>評論</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送出</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>好評率 %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>語言：%1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>評論</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>還沒有評論。</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 及其他 %2 個語言</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>請按讚或倒讚。</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>留言成功</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>購買失敗，已在收藏中。</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>已加入購物車</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>已從購物車刪除</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>購買成功</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>已加入願望清單</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>已從願望清單刪除</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>正在啟動 %1</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>未知作者</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>未知公司</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>餘額 %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>儲值 %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>選擇儲值金額</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>目前沒有可選的儲值金額。</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>點數，售價</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>請先選擇儲值金額。</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>目前沒有可用的付款方式。</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>停止等待</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>你的頭像</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>還沒有遊戲：你購買的遊戲會列在這裡。</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>要從這台裝置刪除已下載的遊戲嗎？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>還沒有遊戲</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>我的遊戲</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>服務條款</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>複製我的 ID</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>儲值紀錄</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID 已複製到剪貼簿。</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重設密碼</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>寄送重設信</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>再次輸入密碼</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>儲存空間</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>已擁有</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>試玩版</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>遊玩試玩版</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始遊玩</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>再次贊助</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>贊助</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>發行商</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>發行日期</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>你的餘額不足 %1，請先儲值。</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>請以數字輸入金額。</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>金額低於售價 %1。</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>金額超過你的餘額。</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>請輸入整數金額，不要有小數。</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>訂單未被接受。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>共同作者</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*打賞或購買此作品，可以遊玩正式版本。</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>遊玩正式版</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>下載正式版</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>遊玩試玩版</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>下載試玩版</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>沒有可用的語言！</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 及其他 %2 個語言</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>未知標題</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>暫無簡介</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>付款</translation>
    </message>
</context>
</TS>
